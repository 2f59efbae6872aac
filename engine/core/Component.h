#pragma once
#include "engine/core/Node.h"
#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class World;
} // namespace engine
namespace engine::physics {
class Collider;
struct Collision;
} // namespace engine::physics
namespace engine::ui {
struct PointerEvent;
} // namespace engine::ui

namespace engine {

/// Behaviour attached to a node. The world calls the hooks:
///   OnCreated      once, after injection, when the node is first active;
///   OnEnabled / OnDisabled  whenever it becomes (in)active and enabled;
///   OnFirstFrame   once, before its first OnPhysicsStep or OnFrame;
///   OnPhysicsStep  every fixed step;  OnFrame every frame;  OnAfterFrame after every OnFrame of the frame;
///   OnDestroyed    once, at the end of the frame in which it (or its node) was destroyed.
/// Contact and pointer hooks are called by the physics and UI modules.
class Component : public Object {
public:
    ~Component() override = default;

    Node& GetNode() const { return *_node; }
    World& GetWorld() const { return _node->GetWorld(); }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node, created and not being destroyed.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsCreated() const { return _created; }
    bool IsDestroying() const { return _destroying || _node->IsDestroying(); }

    template <class T> T* GetComponent() const { return _node->GetComponent<T>(); }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return _node->GetComponentInChildren<T>(includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return _node->GetComponentsInChildren<T>(includeInactive);
    }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDestroyed() {}
    /// The application lost the focus or went to the background (true), or came back (false). Only for
    /// components that have had their first frame.
    virtual void OnApplicationPause(bool /*paused*/) {}

    virtual void OnTriggerEnter(physics::Collider& /*other*/) {}
    virtual void OnTriggerExit(physics::Collider& /*other*/) {}
    virtual void OnCollisionEnter(const physics::Collision& /*collision*/) {}
    virtual void OnCollisionExit(const physics::Collision& /*collision*/) {}

    virtual void OnPointerDown(const ui::PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const ui::PointerEvent& /*e*/) {}
    virtual void OnPointerClick(const ui::PointerEvent& /*e*/) {}
    virtual void OnPointerEnter(const ui::PointerEvent& /*e*/) {}
    virtual void OnPointerExit(const ui::PointerEvent& /*e*/) {}
    virtual void OnBeginDrag(const ui::PointerEvent& /*e*/) {}
    virtual void OnDrag(const ui::PointerEvent& /*e*/) {}
    virtual void OnEndDrag(const ui::PointerEvent& /*e*/) {}

private:
    friend class World;
    friend class Node;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _live = false;    // OnEnabled ran and OnDisabled has not since
    bool _created = false; // OnCreated ran
    bool _injected = false;
    bool _started = false; // OnFirstFrame ran
    bool _startQueued = false;
    bool _destroying = false;
    size_t _slot = SIZE_MAX; // index in the world's component list
};

} // namespace engine
