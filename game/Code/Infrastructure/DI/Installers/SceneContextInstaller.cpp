/*
 * Publishes two objects placed in a level to that scene's container. DescribeFields ties content
 * names to the pointers, and InstallBindings then binds whichever pointers were filled.
 */
#include "Code/Infrastructure/DI/Installers/SceneContextInstaller.h"

#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/UI/Components/RotateComponent.h"

#include "engine/di/Container.h"

namespace Tamblor::Code::Infrastructure::DI::Installers {

void SceneContextInstaller::DescribeFields(engine::assets::ComponentType<SceneContextInstaller>& type) {
    type.Field("_placementTrackerBp", &SceneContextInstaller::_placementTrackerBp)
        .Field("_rotateComponent", &SceneContextInstaller::_rotateComponent);
}

void SceneContextInstaller::InstallBindings(engine::di::Container& container) {
    // The bound objects already exist as scene components, so the container gets the instances
    // themselves and constructs nothing.
    if (_placementTrackerBp)
        container.Bind<Runtime::Systems::GameProcess::PlacementTracker>().FromInstance(_placementTrackerBp);
    if (_rotateComponent) container.Bind<UI::Components::RotateComponent>().FromInstance(_rotateComponent);
}

} // namespace Tamblor::Code::Infrastructure::DI::Installers
