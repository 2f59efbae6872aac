#pragma once
#include "Code/Infrastructure/Services/InjectingFactory/IInjectingFactory.h"

#include "engine/di/Inject.h"

namespace engine {
class World;
}
namespace engine::di {
class Container;
}

namespace Tamblor::Code::Infrastructure::Services::InjectingFactory {

/// Instantiates templates into the world. Components are injected from the container that made the
/// factory (the project container), even when they are created in a level scene: scene bindings are not
/// visible to them.
class InjectingFactory final : public IInjectingFactory {
public:
    using Inject = engine::di::Inject<engine::di::Container&, engine::World&>;
    InjectingFactory(engine::di::Container& container, engine::World& world) : _container(container), _world(world) {}

    engine::Node* Instantiate(const engine::assets::ObjectTemplate& objectTemplate) override;
    engine::Node* Instantiate(const engine::assets::ObjectTemplate& objectTemplate, engine::Node* parent) override;
    using IInjectingFactory::Instantiate;

protected:
    engine::Node* Make(const engine::assets::ObjectTemplate& objectTemplate, engine::Node* parent,
                       const engine::Vec3* position, const float* rotation) override;

private:
    engine::di::Container& _container; // the container that made this factory
    engine::World& _world;
};

} // namespace Tamblor::Code::Infrastructure::Services::InjectingFactory
