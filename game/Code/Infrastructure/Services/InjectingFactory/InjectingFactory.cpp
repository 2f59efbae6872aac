/*
 * Funnels the plain and the typed Instantiate calls into Make, which turns them into options for
 * the engine's instantiator.
 */
#include "Code/Infrastructure/Services/InjectingFactory/InjectingFactory.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Infrastructure::Services::InjectingFactory {

engine::Node* InjectingFactory::Instantiate(const engine::assets::ObjectTemplate& objectTemplate) {
    return Make(objectTemplate, nullptr, nullptr, nullptr);
}

engine::Node* InjectingFactory::Instantiate(const engine::assets::ObjectTemplate& objectTemplate,
                                            engine::Node* parent) {
    return Make(objectTemplate, parent, nullptr, nullptr);
}

engine::Node* InjectingFactory::Make(const engine::assets::ObjectTemplate& objectTemplate, engine::Node* parent,
                                     const engine::Vec3* position, const float* rotation) {
    // A scene is refused before anything is built; the typed overloads pass the resulting nullptr
    // on to their caller.
    if (objectTemplate.IsScene()) {
        engine::Log::Error("InjectingFactory: '{}' ({}) is a scene, not an object template", objectTemplate.Name(),
                           objectTemplate.File());
        return nullptr;
    }
    engine::assets::InstantiateOptions options;
    options.parent = parent;
    // A null pointer leaves the option unset, which differs from pointing at zero: the overload
    // without a rotation argument passes the address of 0.0f, so the template's own rotation is
    // replaced by 0.
    if (position) options.position = *position;
    if (rotation) options.rotation = *rotation;
    options.container = &_container; // what it makes sees the project's bindings only, wherever it goes
    return engine::assets::TemplateInstantiator::Instantiate(_world, objectTemplate, options);
}

} // namespace Tamblor::Code::Infrastructure::Services::InjectingFactory
