#pragma once
#include "engine/core/Object.h"

#include <memory>

namespace engine {

/// Weak reference: reads as empty once the target is destroyed. Every object has an anchor of its own that
/// outlives it while any handle holds it and is never given to another object, so a cleared anchor is
/// all a handle needs to check.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            _anchor = static_cast<const Object*>(target)->Anchor();
            _raw = target;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    /// The target, or nullptr once it has been destroyed.
    T* Get() const { return (_anchor && _anchor->target) ? _raw : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Handle(); }

private:
    std::shared_ptr<ObjectAnchor> _anchor;
    T* _raw = nullptr;
};

} // namespace engine
