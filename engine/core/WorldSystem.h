#pragma once

namespace engine {
class Node;
class Component;
class World;
} // namespace engine

namespace engine {

/// A runtime module driven by the frame loop (input, physics, routines, tweens, render, audio).
/// Each phase hook runs after the components' hook of the same phase, systems in ascending order.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    /// First thing in a frame: input events are turned into state here.
    virtual void OnBeginFrame() {}
    /// Once per fixed step, after every component's OnPhysicsStep.
    virtual void OnPhysicsStep(float /*step*/) {}
    /// After every component's OnFrame (routines, then frame tweens).
    virtual void OnFrame() {}
    /// After every component's OnAfterFrame.
    virtual void OnAfterFrame() {}
    virtual void OnRender() {}
    /// After rendering, before deferred destruction (end-of-frame routines).
    virtual void OnEndOfFrame() {}
    /// A component or node is about to be freed; drop anything that refers to it.
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    virtual void OnNodeDestroyed(Node& /*node*/) {}

    World& GetWorld() const { return *_world; }
    int Order() const { return _order; }

private:
    friend class World;
    World* _world = nullptr;
    int _order = 0;
};

/// Conventional system orders, so that the frame keeps its documented order.
namespace SystemOrder {
inline constexpr int SceneLoading = -100;
inline constexpr int Input = 0;
inline constexpr int Routines = 100;
inline constexpr int Tweens = 200;
inline constexpr int Physics = 300;
inline constexpr int Animation = 400;
inline constexpr int Audio = 500;
inline constexpr int Ui = 600;
inline constexpr int Render = 1000;
} // namespace SystemOrder

} // namespace engine
