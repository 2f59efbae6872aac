#pragma once

#include <type_traits>

namespace engine::di {
class Container;
} // namespace engine::di

namespace engine::di {

/// Declares the constructor parameters of a class the container creates:
///     class LoadLevelState {
///     public:
///         using Inject = engine::di::Inject<IGameStateMachine&, ISceneLoader&>;
///         LoadLevelState(IGameStateMachine& machine, ISceneLoader& loader);
///     };
/// Each parameter is `T&` or `T*` (resolved, never null), or `Container&` / `Container*` (the container that
/// creates it). The same holds for the parameters of an injection method.
/// A class without `Inject` is created with its default constructor.
template <class... Deps> struct Inject {};

namespace detail {
template <class T> struct IsInject : std::false_type {};
template <class... D> struct IsInject<Inject<D...>> : std::true_type {};

template <class T>
concept HasInjectList = requires { typename T::Inject; } && IsInject<typename T::Inject>::value;
template <class T>
concept HasConstruct = requires { &T::Construct; } && std::is_member_function_pointer_v<decltype(&T::Construct)>;
template <class T>
concept HasConstructor = requires { &T::Constructor; } && std::is_member_function_pointer_v<decltype(&T::Constructor)>;
} // namespace detail

/// The injection method of a type: `Construct` if it has one, else `Constructor`. Specialise it for a type
/// whose method has another name.
template <class T> struct InjectMethod {
    static constexpr auto Get() {
        if constexpr (detail::HasConstruct<T>)
            return &T::Construct;
        else if constexpr (detail::HasConstructor<T>)
            return &T::Constructor;
        else
            return nullptr;
    }
};

} // namespace engine::di
