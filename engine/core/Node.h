#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;
class World;

/// A scene node: name, active flag, ordered children, a 2D transform (with z for depth) and components.
/// A node owns its children and its components.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/Grandchild" inside its scene.
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activation runs OnEnabled/OnDisabled (and a first OnCreated) on the components it affects.
    void SetActive(bool active);
    /// True once Destroy was called on it or an ancestor; it goes away at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    Node* Parent() const { return _parent; }
    Scene* GetScene() const { return _scene; }
    World& GetWorld() const { return *_world; }
    size_t ChildCount() const { return _children.size(); }
    Node* Child(size_t index) const { return _children[index].get(); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// Moves the node under a new parent (nullptr: a root of its scene), keeping its local pose unless asked.
    void SetParent(Node* parent, bool keepWorldPose = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsDescendantOf(const Node* ancestor) const;
    /// Finds a descendant by a relative path of names separated by '/'; nullptr if absent.
    Node* Find(std::string_view path) const;

    // Local transform, relative to the parent.
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return _localRotation; }
    /// Rotation about z in degrees, counter-clockwise positive.
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    // World transform, derived from the chain of parents.
    Vec3 Position() const;
    void SetPosition(Vec3 worldPosition);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const { return local.Rotated(Rotation()); }
    /// Rises whenever the world pose changes, whether set on this node or on an ancestor.
    uint64_t TransformVersion() const { return _transformVersion; }

    /// Creates a component on this node; it is injected and created at once (or when the current
    /// creation batch ends), and starts before its first frame.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) out.push_back(t);
        return out;
    }
    /// This node or a descendant, depth first; active nodes only unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Scene;
    Node(World& world, Scene& scene, std::string name);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren(out, includeInactive);
    }
    static bool IsComponentDestroying(const Component* c);
    void MarkTransformChanged();
    void UpdateWorldTransform() const;
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Node> DetachFromOwner();

    World* _world;
    Scene* _scene;
    Node* _parent = nullptr;
    std::string _name;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;

    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec3 _localScale{1, 1, 1};
    mutable Vec3 _worldPosition{};
    mutable float _worldRotation = 0;
    mutable Vec3 _worldScale{1, 1, 1};
    mutable bool _worldDirty = true;
    uint64_t _transformVersion = 1;
};

} // namespace engine
