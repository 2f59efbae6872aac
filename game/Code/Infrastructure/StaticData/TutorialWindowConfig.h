#pragma once
#include "Code/Infrastructure/Data/SceneID.h"

#include <string>

namespace Tamblor::Code::Infrastructure::StaticData {

/// The tutorial card shown while a level loads: the level and the resource path of the card's template.
struct TutorialWindowConfig {
    Data::SceneID sceneID = Data::SceneID::BootstrapScene;
    std::string Window;

    bool operator==(const TutorialWindowConfig&) const = default;
};

} // namespace Tamblor::Code::Infrastructure::StaticData
