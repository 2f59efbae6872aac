#pragma once
#include "Code/Infrastructure/Saving/LevelProgress.h"
#include "Code/Infrastructure/Saving/PlayerSettings.h"

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

/// Everything kept between runs: one record, always saved whole.
class PlayerProgress {
public:
    Saving::PlayerSettings PlayerSettings;
    Saving::LevelProgress LevelProgress;

    bool operator==(const PlayerProgress&) const = default;
};

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
