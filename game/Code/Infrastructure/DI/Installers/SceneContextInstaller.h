#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Installer.h"

namespace Tamblor::Code::Runtime::Systems::GameProcess {
class PlacementTracker;
}
namespace Tamblor::Code::UI::Components {
class RotateComponent;
}

namespace Tamblor::Code::Infrastructure::DI::Installers {

/// Fills a level scene's own container with the level objects that the scene's components receive by
/// injection: the placement tracker (_placementTrackerBp) and the rotation wheel (_rotateComponent),
/// both from the scene's content. A level without one simply has no such binding.
class SceneContextInstaller final : public engine::Component, public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;

    static void DescribeFields(engine::assets::ComponentType<SceneContextInstaller>& type);

private:
    Runtime::Systems::GameProcess::PlacementTracker* _placementTrackerBp = nullptr;
    UI::Components::RotateComponent* _rotateComponent = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::DI::Installers
