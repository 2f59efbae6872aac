#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// Registers the puzzle and outcome components for level content: blueprint positions and tracker,
/// level balance, nailing, the rotation wheel, win and lose, collectables, crate numbering and the
/// blueprint inspector.
void RegisterPuzzleComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
