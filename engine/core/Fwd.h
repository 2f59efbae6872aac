#pragma once
// Forward declarations of the core module and of the types its hooks mention.
namespace engine {
class Object;
class Node;
class Component;
class Scene;
class World;
class WorldSystem;
class Time;
class Random;
template <class T> class Handle;
namespace physics {
class Collider;
struct Collision;
} // namespace physics
namespace ui {
struct PointerEvent;
} // namespace ui
} // namespace engine
