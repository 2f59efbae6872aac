#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class Object;

/// Shared by an object and every handle to it; cleared when the object dies, never reused.
struct ObjectAnchor {
    Object* target = nullptr;
};

/// Base of everything a weak handle may point at (nodes, components, routines, tweens).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Process-unique id, never reused.
    uint64_t InstanceId() const { return _instanceId; }
    const std::shared_ptr<ObjectAnchor>& Anchor() const { return _anchor; }

private:
    std::shared_ptr<ObjectAnchor> _anchor;
    uint64_t _instanceId;
};

} // namespace engine
