/*
 * Ties the puzzle and outcome component classes to text names in a component registry that the
 * caller owns. It keeps no state of its own, and one call makes all the registrations in a row.
 */
#include "Code/Runtime/Systems/GameProcess/PuzzleComponents.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/InspectorUI.h"
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Runtime/Components/CollectableComponent.h"
#include "Code/Runtime/Components/CrateCollisionCheckComponent.h"
#include "Code/Runtime/Components/NailingComponent.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Components/TapCheckComponent.h"
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/UI/Components/RotateComponent.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Systems::GameProcess {

// Each name is a separate literal and is not derived from the type, so renaming a class does not
// change the name it is registered under. The names are bare, without namespaces: LevelBox,
// InspectorUI and RotateComponent live outside the gameplay namespaces but share one flat set of
// names with the rest, so a new entry needs a name not yet used here.
void RegisterPuzzleComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<Components::CrateCollisionCheckComponent>("CrateCollisionCheckComponent");
    registry.Register<PlacementTracker>("PlacementTracker");
    registry.Register<LevelBalance>("LevelBalance");
    registry.Register<UI::Components::RotateComponent>("RotateComponent");
    registry.Register<Components::ObjectNailComponent>("ObjectNailComponent");
    registry.Register<Components::TapCheckComponent>("TapCheckComponent");
    registry.Register<Components::NailingComponent>("NailingComponent");
    registry.Register<WinLoseTracker>("WinLoseTracker");
    registry.Register<CollectablesTracker>("CollectablesTracker");
    registry.Register<Components::CollectableComponent>("CollectableComponent");
    registry.Register<Infrastructure::Saving::BlueprintObjectsWriter::InspectorUI>("InspectorUI");
    registry.Register<Infrastructure::Saving::BlueprintObjectsWriter::LevelBox>("LevelBox");
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
