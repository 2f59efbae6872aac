#pragma once
#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

#include <memory>
#include <type_traits>

namespace engine {
class Component;
}

namespace engine::di {

/// Returned by Container::Bind<Contract>(); each call below completes the binding. All bindings are single
/// (one instance per container); AsSingle() says so where the instance is made by the container.
template <class Contract> class BindingBuilder {
public:
    /// Completes a binding whose lifetime is already fixed; reads as Zenject-style documentation.
    class Scope {
    public:
        void AsSingle() const {}
    };

    explicit BindingBuilder(Container& container) : _container(container) {}

    /// The contract is served by one Impl made by this container on first request. Two contracts bound To
    /// the same Impl in one container share its instance.
    template <class Impl> Scope To() {
        static_assert(std::is_base_of_v<Contract, Impl> || std::is_same_v<Contract, Impl>,
                      "the implementation must derive from the contract");
        static_assert(!std::is_base_of_v<Component, Impl>, "components are bound FromInstance");
        static_assert(!std::is_abstract_v<Impl>, "the implementation must be a concrete class");
        Container* c = &_container;
        _container.AddBinding(Container::KeyOf<Contract>(), [c](const Container::Request* path) -> void* {
            Impl& impl = c->template Single<Impl>(path);
            return static_cast<void*>(static_cast<Contract*>(&impl));
        });
        return {};
    }

    /// The contract binds to itself: a concrete class made by this container.
    void AsSingle() { (void)To<Contract>(); }

    /// The contract is served by an existing object, which the container does not own.
    template <class Impl> Scope FromInstance(Impl* instance) {
        static_assert(std::is_convertible_v<Impl*, Contract*>, "the instance must derive from the contract");
        Contract* target = instance;
        if (!target) _container.Fail("FromInstance(nullptr) for '" + TypeName<Contract>() + "'");
        _container.AddBinding(Container::KeyOf<Contract>(),
                              [target](const Container::Request*) -> void* { return static_cast<void*>(target); });
        return {};
    }
    template <class Impl> Scope FromInstance(Impl& instance) { return FromInstance(&instance); }

    /// The contract is served by what the factory returns on first request (a std::unique_ptr to a type
    /// derived from the contract); the container owns the result.
    template <class Factory> Scope FromMethod(Factory factory) {
        Container* c = &_container;
        auto state = std::make_shared<void*>(nullptr);
        _container.AddBinding(Container::KeyOf<Contract>(),
                              [c, state, factory](const Container::Request*) mutable -> void* {
                                  if (*state) return *state;
                                  auto made = factory(*c);
                                  if (!made) c->Fail("the factory for '" + TypeName<Contract>() + "' returned nothing");
                                  Contract* target = made.get();
                                  *state = static_cast<void*>(target);
                                  c->_owned.emplace_back(std::shared_ptr<void>(std::move(made)));
                                  return *state;
                              });
        return {};
    }

private:
    Container& _container;
};

} // namespace engine::di
