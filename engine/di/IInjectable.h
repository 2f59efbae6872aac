#pragma once

namespace engine::di {
class Container;
} // namespace engine::di

namespace engine::di {

/// Something that receives its dependencies through one injection method after it exists (components).
/// Implement it through Injectable<Self>, which deduces the method's parameters. The container calls the
/// method once: a later InjectInto (say, by the scene's injector after a factory injected it from the
/// project container) leaves the object alone.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    bool IsInjected() const { return _injected; }

protected:
    /// Called once by the container, before the object is used.
    virtual void InjectFrom(Container& container) = 0;

private:
    friend class Container;
    bool _injected = false;
};

} // namespace engine::di
