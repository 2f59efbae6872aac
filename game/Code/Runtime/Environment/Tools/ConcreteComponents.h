#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace Tamblor::Code::Runtime::Environment::Tools {

/// The concrete mixer, its lumps and the pools of wet concrete.
void RegisterConcreteComponents(engine::assets::ComponentRegistry& registry);

} // namespace Tamblor::Code::Runtime::Environment::Tools
