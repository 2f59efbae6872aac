#pragma once
#include "engine/core/Scene.h"
#include "engine/di/Inject.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::di {
class IInjectable;
template <class Contract> class BindingBuilder;
} // namespace engine::di

namespace engine {
class Component;
}

namespace engine::di {

/// Injection container. Holds bindings from a contract type to where its one instance comes from;
/// resolution looks here, then up the parent chain (a scene container sees the project container's
/// bindings, never the reverse). Every binding is single: one instance per container, made on the first
/// request by the container that holds the binding, and destroyed with it in reverse order of creation.
/// Misuse (a missing binding, a cycle, binding a contract twice) is reported through ENGINE_ASSERT with the
/// readable type names and the chain of requests that led there.
class Container {
public:
    /// The parent must outlive this container. The name appears in error messages.
    explicit Container(Container* parent = nullptr, std::string name = "container");
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }
    const std::string& Name() const { return _name; }

    /// Starts a binding: Bind<IFoo>().To<Foo>().AsSingle(), Bind<Foo>().AsSingle(),
    /// Bind<IFoo>().FromInstance(&foo), Bind<IFoo>().FromMethod([](Container&) { return std::make_unique<Foo>(); }).
    template <class Contract> BindingBuilder<Contract> Bind() { return BindingBuilder<Contract>(*this); }

    /// The bound instance, created on first request; reports and aborts if nothing is bound.
    /// The key a contract is bound under: its pointer type, which needs no complete class, so an
    /// interface a header only declares can still be a parameter of an injection method.
    template <class T> static const std::type_info& KeyOf() { return typeid(std::remove_cvref_t<T>*); }

    template <class T> T& Resolve() { return *static_cast<T*>(ResolveRaw(KeyOf<T>(), nullptr)); }
    /// The bound instance, or nullptr when no container in the chain binds T.
    template <class T> T* TryResolve() {
        return FindBinding(KeyOf<T>()) ? static_cast<T*>(ResolveRaw(KeyOf<T>(), nullptr)) : nullptr;
    }
    /// Whether this container or a parent binds T.
    template <class T> bool HasBinding() const { return FindBinding(KeyOf<T>()) != nullptr; }
    /// Whether T is bound in this container itself.
    template <class T> bool HasLocalBinding() const { return _bindings.count(KeyOf<T>()) != 0; }

    /// A new, unbound object made with its constructor dependencies resolved from this container.
    template <class T> std::unique_ptr<T> Instantiate() {
        Request self{&typeid(T), nullptr};
        return Construct<T>(&self);
    }

    /// Calls a member function with every parameter resolved from this container.
    template <class Obj, class C, class R, class... Args>
        requires std::is_base_of_v<C, Obj>
    R Invoke(Obj& object, R (C::*method)(Args...)) {
        Request self{&typeid(Obj), nullptr};
        std::tuple<Args...> args{Arg<Args>(&self)...}; // braces: resolved left to right
        return std::apply([&](auto&&... a) -> R { return (object.*method)(std::forward<decltype(a)>(a)...); },
                          std::move(args));
    }

    /// Runs the component's injection method, if it has one (see Injectable) and it has not run yet.
    void InjectInto(Component& component);
    /// Runs an object's injection method unless it has run already.
    void InjectInto(IInjectable& object);
    /// An injector for Scene::SetInjector or World::SetDefaultInjector; this container must outlive it.
    Scene::Injector MakeInjector();
    /// Makes the scene inject from the container and own it: the container goes when the scene does.
    static void AttachToScene(Scene& scene, std::shared_ptr<Container> container);

private:
    template <class C> friend class BindingBuilder;

    // One step of a resolution, kept on the stack, for error messages.
    struct Request {
        const std::type_info* type;
        const Request* next;
    };
    using Getter = std::function<void*(const Request* path)>;
    struct Binding {
        Getter get;
    };

    void AddBinding(const std::type_info& contract, Getter getter);
    const Binding* FindBinding(std::type_index type) const;
    static std::string KeyName(const std::type_info& type);
    void* ResolveRaw(const std::type_info& type, const Request* path);
    [[noreturn]] void Fail(const std::string& message) const;
    static std::string Describe(const Request* path);

    template <class Impl> Impl& Single(const Request* path) {
        auto it = _singles.find(typeid(Impl));
        if (it != _singles.end()) return *static_cast<Impl*>(it->second);
        Request self{&typeid(Impl), path};
        BeginConstruction(typeid(Impl), &self);
        struct Guard {
            Container& c;
            const std::type_info& t;
            ~Guard() { c._constructing.erase(t); }
        } guard{*this, typeid(Impl)};
        std::unique_ptr<Impl> made = Construct<Impl>(&self);
        Impl* raw = made.get();
        _singles[typeid(Impl)] = raw;
        _owned.emplace_back(std::move(made));
        return *raw;
    }

    template <class T> std::unique_ptr<T> Construct(const Request* self) {
        static_assert(!std::is_abstract_v<T>, "bind an interface To<an implementation>");
        if constexpr (detail::HasInjectList<T>) {
            return ConstructWith<T>(self, static_cast<typename T::Inject*>(nullptr));
        } else {
            static_assert(std::is_default_constructible_v<T>,
                          "give the class `using Inject = engine::di::Inject<...>` naming its constructor parameters");
            return std::make_unique<T>();
        }
    }
    template <class T, class... Deps> std::unique_ptr<T> ConstructWith(const Request* self, Inject<Deps...>*) {
        static_assert(std::is_constructible_v<T, Deps...>, "the Inject list does not match a constructor");
        std::tuple<Deps...> args{Arg<Deps>(self)...};
        return std::apply([](auto&&... a) { return std::make_unique<T>(std::forward<decltype(a)>(a)...); },
                          std::move(args));
    }

    template <class A> A Arg(const Request* path) {
        using Bare = std::remove_cvref_t<std::remove_pointer_t<A>>;
        if constexpr (std::is_same_v<std::remove_cvref_t<A>, Container> && std::is_lvalue_reference_v<A>) {
            return *this;
        } else if constexpr (std::is_same_v<A, Container*>) {
            return this;
        } else if constexpr (std::is_lvalue_reference_v<A>) {
            return *static_cast<Bare*>(ResolveRaw(KeyOf<Bare>(), path));
        } else if constexpr (std::is_pointer_v<A>) {
            return static_cast<Bare*>(ResolveRaw(KeyOf<Bare>(), path));
        } else {
            static_assert(std::is_lvalue_reference_v<A> || std::is_pointer_v<A>,
                          "injected parameters are references or pointers");
        }
    }

    void BeginConstruction(const std::type_info& type, const Request* self);

    Container* _parent;
    std::string _name;
    std::unordered_map<std::type_index, Binding> _bindings;
    std::unordered_map<std::type_index, void*> _singles; // concrete type -> its one instance
    std::vector<std::shared_ptr<void>> _owned;           // in order of creation
    std::unordered_set<std::type_index> _constructing;
};

} // namespace engine::di

#include "engine/di/BindingBuilder.h"
