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

/// Instantiates templates into the world. Components are injected by the container of the scene they are
/// created in: the project container, or a level's container, which sees the project's bindings too.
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
