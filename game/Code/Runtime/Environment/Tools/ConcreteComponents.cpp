/*
 * Registers the mixer, the lump and the pool component types with the registry, each under a
 * string equal to its class name, so all three become known through one call.
 */
#include "Code/Runtime/Environment/Tools/ConcreteComponents.h"

#include "Code/Runtime/Environment/ConcreteParticle.h"
#include "Code/Runtime/Environment/Tools/Concrete.h"
#include "Code/Runtime/Environment/Tools/ConcreteMixer.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::Runtime::Environment::Tools {

void RegisterConcreteComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<ConcreteMixer>("ConcreteMixer");
    registry.Register<ConcreteParticle>("ConcreteParticle");
    registry.Register<Concrete>("Concrete");
}

} // namespace Tamblor::Code::Runtime::Environment::Tools
