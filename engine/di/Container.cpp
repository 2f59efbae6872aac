#include "engine/di/Container.h"

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/di/IInjectable.h"
#include "engine/di/TypeName.h"

#include <cstdlib>

namespace engine::di {

Container::Container(Container* parent, std::string name) : _parent(parent), _name(std::move(name)) {}

Container::~Container() {
    // Later objects may depend on earlier ones: destroy in reverse order of creation.
    while (!_owned.empty()) _owned.pop_back();
}

void Container::AddBinding(const std::type_info& contract, Getter getter) {
    if (_bindings.count(contract)) {
        // Appended piece by piece: GCC 12 misreads "literal" + std::string&& as an overlapping copy.
        std::string message = "'";
        message += KeyName(contract);
        message += "' is already bound in container '";
        message += _name;
        message += "'";
        Fail(message);
    }
    _bindings.emplace(contract, Binding{std::move(getter)});
}

const Container::Binding* Container::FindBinding(std::type_index type) const {
    for (const Container* c = this; c; c = c->_parent) {
        auto it = c->_bindings.find(type);
        if (it != c->_bindings.end()) return &it->second;
    }
    return nullptr;
}

// Bindings are keyed by pointer types (see KeyOf); messages name the class itself.
std::string Container::KeyName(const std::type_info& type) {
    std::string name = TypeName(type);
    if (!name.empty() && name.back() == '*') name.pop_back();
    return name;
}

void* Container::ResolveRaw(const std::type_info& type, const Request* path) {
    const Binding* binding = FindBinding(type);
    if (!binding) {
        std::string message = "no binding for '" + KeyName(type) + "' in container '" + _name + "'";
        if (_parent) message += " or its parents";
        if (path) message += " (needed by " + Describe(path) + ")";
        Fail(message);
    }
    Request self{&type, path};
    return binding->get(&self);
}

void Container::BeginConstruction(const std::type_info& type, const Request* self) {
    if (_constructing.insert(type).second) return;
    Fail("circular dependency: " + Describe(self));
}

std::string Container::Describe(const Request* path) {
    std::string out, last;
    for (const Request* r = path; r; r = r->next) {
        std::string name = KeyName(*r->type);
        if (name == last) continue; // a type bound to itself appears once
        if (!out.empty()) out += " <- ";
        out += name;
        last = std::move(name);
    }
    return out;
}

void Container::Fail(const std::string& message) const {
    ENGINE_ASSERT(false, message);
    // A handler that returns cannot be honoured: there is no object to hand back.
    Log::Error("injection failed: {}", message);
    std::abort();
}

void Container::InjectInto(Component& component) {
    if (auto* injectable = dynamic_cast<IInjectable*>(&component)) InjectInto(*injectable);
}

void Container::InjectInto(IInjectable& object) {
    if (object._injected) return;
    object._injected = true;
    object.InjectFrom(*this);
}

Scene::Injector Container::MakeInjector() {
    return [this](Component& component) { InjectInto(component); };
}

void Container::AttachToScene(Scene& scene, std::shared_ptr<Container> container) {
    scene.SetInjector([container = std::move(container)](Component& component) { container->InjectInto(component); });
}

} // namespace engine::di
