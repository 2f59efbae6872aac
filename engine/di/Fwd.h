#pragma once
// Forward declarations of the injection module.
namespace engine::di {
class Container;
class IInjectable;
class IInstaller;
template <class... Deps> struct Inject;
template <class Contract> class BindingBuilder;
} // namespace engine::di
