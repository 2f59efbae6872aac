/*
 * Implements the node tree: a node is owned by its parent's child list, or by its scene's root
 * list when it has no parent, and reparenting moves that ownership. The local pose is what is
 * stored; the world pose is a cache that changes mark stale down the subtree and reads rebuild
 * from the parent down. Active state is instead pushed down at once, with the world told about
 * each affected component.
 */
#include "engine/core/Node.h"

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

Node::Node(World& world, Scene& scene, std::string name) : _world(&world), _scene(&scene), _name(std::move(name)) {}

Node::~Node() {
    // Components go first: they may still look at their children while being freed.
    _components.clear();
    _children.clear();
}

std::string Node::Path() const {
    std::string path = _name;
    for (const Node* n = _parent; n; n = n->_parent) path = n->_name + "/" + path;
    return path;
}

// Reads only the component's own flag; Component::IsDestroying also asks its node.
bool Node::IsComponentDestroying(const Component* c) { return c->_destroying; }

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void Node::RefreshActiveInHierarchy() {
    bool now = _activeSelf && (_parent ? _parent->_activeInHierarchy : true);
    // Descendants depend on this node only through the combined flag, so an unchanged value ends
    // the walk. Activating a child under an inactive parent therefore just records its own flag
    // until the parent becomes active.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < _components.size(); ++i) _world->RefreshComponentState(*_components[i]);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy();
}

void Node::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

std::unique_ptr<Node> Node::DetachFromOwner() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    ENGINE_ASSERT(it != siblings.end(), "node is not held by its owner");
    // Ownership must leave the list before the erase, or erasing the slot would destroy this node.
    // The caller has to store the returned pointer in a new list to keep the node alive.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    ENGINE_ASSERT(!parent || (parent != this && !parent->IsDescendantOf(this)), "cannot parent a node under itself");
    ENGINE_ASSERT(!parent || &parent->GetWorld() == _world, "cannot parent across worlds");
    // Read before detaching, while the old parent still determines the world pose.
    Vec3 worldPos = Position();
    float worldRot = Rotation();
    std::unique_ptr<Node> self = DetachFromOwner();
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        // The whole subtree takes the new parent's scene; a node that becomes a root keeps the
        // scene it had.
        SetSceneRecursive(parent->_scene);
        if (parent->_destroying) _destroying = true;
    } else {
        _scene->_roots.push_back(std::move(self));
    }
    // The cached pose still reflects the old parent. Without keepWorldPose the local values stay
    // as they are, so the node may jump in the world.
    MarkTransformChanged();
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Done last, so hooks triggered by a change of active state see the node in its final place
    // and pose.
    RefreshActiveInHierarchy();
}

size_t Node::SiblingIndex() const {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    size_t from = SiblingIndex();
    // An index past the end means last. It is the position after the move: in A, B, C, moving A to
    // 1 gives B, A, C.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<long>(from));
    siblings.insert(siblings.begin() + static_cast<long>(index), std::move(self));
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = _parent; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    // Consumes one segment per pass: "a/b" looks for child a, then b below it. An empty path
    // returns this node, and a missing child ends the search with null.
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are skipped, so "/a//b" finds the same node as "a/b".
        if (head.empty() || head == ".") continue;
        const Node* next = nullptr;
        for (auto& c : current->_children)
            if (c->_name == head) {
                next = c.get();
                // The first child with a matching name wins; later siblings of the same name are
                // not tried if the rest of the path fails.
                break;
            }
        current = next;
    }
    return const_cast<Node*>(current);
}

void Node::MarkTransformChanged() {
    // Every descendant's world pose changes too; each gets a new version so the physics bridge sees it.
    _worldDirty = true;
    ++_transformVersion;
    for (auto& c : _children) c->MarkTransformChanged();
}

void Node::UpdateWorldTransform() const {
    if (!_worldDirty) return;
    if (_parent) {
        // The parent's cached fields are read directly below, so they must be brought up to date
        // first.
        _parent->UpdateWorldTransform();
        Vec3 ps = _parent->_worldScale;
        // Scale applies before rotation. With a parent at (10,0), rotated 90 and scaled by 2,
        // local (1,0) becomes (2,0), then (0,2), and ends at world (10,2).
        Vec2 offset = Vec2{_localPosition.x * ps.x, _localPosition.y * ps.y}.Rotated(_parent->_worldRotation);
        _worldPosition = {_parent->_worldPosition.x + offset.x, _parent->_worldPosition.y + offset.y,
                          _parent->_worldPosition.z + _localPosition.z * ps.z};
        // Angles simply add up and are not wrapped, so the result can lie outside 0 to 360.
        _worldRotation = _parent->_worldRotation + _localRotation;
        _worldScale = {ps.x * _localScale.x, ps.y * _localScale.y, ps.z * _localScale.z};
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _worldDirty = false;
}

void Node::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkTransformChanged();
}
void Node::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    MarkTransformChanged();
}
void Node::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkTransformChanged();
}

Vec3 Node::Position() const {
    UpdateWorldTransform();
    return _worldPosition;
}
float Node::Rotation() const {
    UpdateWorldTransform();
    return _worldRotation;
}
Vec3 Node::LossyScale() const {
    UpdateWorldTransform();
    return _worldScale;
}

void Node::SetPosition(Vec3 worldPosition) {
    if (!_parent) {
        SetLocalPosition(worldPosition);
        return;
    }
    Vec3 ps = _parent->LossyScale();
    Vec3 pp = _parent->Position();
    // Undoes the parent's transform in reverse order: translation, rotation, then scale. World
    // (10,2) under a parent at (10,0), rotated 90 and scaled by 2, gives (0,2), then (2,0), then
    // local (1,0).
    Vec2 d = Vec2{worldPosition.x - pp.x, worldPosition.y - pp.y}.Rotated(-_parent->Rotation());
    // An axis with almost no scale cannot be inverted; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    SetLocalPosition({safeDiv(d.x, ps.x), safeDiv(d.y, ps.y), safeDiv(worldPosition.z - pp.z, ps.z)});
}

void Node::SetRotation(float worldDegrees) {
    SetLocalRotation(_parent ? worldDegrees - _parent->Rotation() : worldDegrees);
}

Vec2 Node::TransformPoint(Vec2 local) const {
    UpdateWorldTransform();
    Vec2 scaled{local.x * _worldScale.x, local.y * _worldScale.y};
    return scaled.Rotated(_worldRotation) + _worldPosition.XY();
}

Vec2 Node::InverseTransformPoint(Vec2 world) const {
    UpdateWorldTransform();
    Vec2 d = (world - _worldPosition.XY()).Rotated(-_worldRotation);
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    return {safeDiv(d.x, _worldScale.x), safeDiv(d.y, _worldScale.y)};
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The component reaches its world through its node, so this must be set before the world is
    // notified.
    raw->_node = this;
    // A component added to a node already being destroyed shares its fate.
    if (_destroying) raw->_destroying = true;
    _components.push_back(std::move(component));
    _world->OnComponentAttached(*raw);
    return raw;
}

} // namespace engine
