#pragma once
#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace Tamblor::Code::Infrastructure::DI::Installers {

/// Fills a level scene's own container with the level objects that the scene's components receive by
/// injection: the placement tracker (_placementTrackerBp) and the rotation wheel (_rotateComponent),
/// both from the scene's content. Neither type is part of this build yet, so the level container holds
/// no bindings of its own; each joins here, with its content field, when its type lands.
class SceneContextInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Tamblor::Code::Infrastructure::DI::Installers
