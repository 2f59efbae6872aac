#include "engine/tween/NodeTweens.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {
TweenSystem& SystemOf(Node& node) {
    return Tweens(node.GetWorld());
}
} // namespace

TweenHandle Move(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->Position(); }, [n](Vec3 p) { n->SetPosition(p); }, to, duration)
        .SetTarget(node);
}

TweenHandle MoveLocal(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->LocalPosition(); }, [n](Vec3 p) { n->SetLocalPosition(p); }, to, duration)
        .SetTarget(node);
}

TweenHandle Move(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->Position().XY(); },
            [n](Vec2 p) {
                n->SetPosition({p, n->Position().z});
            },
            to, duration)
        .SetTarget(node);
}

TweenHandle MoveLocal(Node& node, Vec2 to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->LocalPosition().XY(); },
            [n](Vec2 p) {
                n->SetLocalPosition({p, n->LocalPosition().z});
            },
            to, duration)
        .SetTarget(node);
}

TweenHandle MoveX(Node& node, float to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->Position().x; },
            [n](float x) {
                Vec3 p = n->Position();
                n->SetPosition({x, p.y, p.z});
            },
            to, duration)
        .SetTarget(node);
}

TweenHandle MoveY(Node& node, float to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->Position().y; },
            [n](float y) {
                Vec3 p = n->Position();
                n->SetPosition({p.x, y, p.z});
            },
            to, duration)
        .SetTarget(node);
}

TweenHandle MoveLocalX(Node& node, float to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->LocalPosition().x; },
            [n](float x) {
                Vec3 p = n->LocalPosition();
                n->SetLocalPosition({x, p.y, p.z});
            },
            to, duration)
        .SetTarget(node);
}

TweenHandle MoveLocalY(Node& node, float to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->LocalPosition().y; },
            [n](float y) {
                Vec3 p = n->LocalPosition();
                n->SetLocalPosition({p.x, y, p.z});
            },
            to, duration)
        .SetTarget(node);
}

TweenHandle Scale(Node& node, Vec3 to, float duration) {
    Node* n = &node;
    return SystemOf(node)
        .To([n] { return n->LocalScale(); }, [n](Vec3 s) { n->SetLocalScale(s); }, to, duration)
        .SetTarget(node);
}

TweenHandle Scale(Node& node, float uniform, float duration) {
    return Scale(node, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle Rotate(Node& node, float toDegrees, float duration, RotateMode mode) {
    Node* n = &node;
    return SystemOf(node)
        .ToAngle([n] { return n->Rotation(); }, [n](float r) { n->SetRotation(r); }, toDegrees, duration,
                 mode)
        .SetTarget(node);
}

TweenHandle RotateLocal(Node& node, float toDegrees, float duration, RotateMode mode) {
    Node* n = &node;
    return SystemOf(node)
        .ToAngle([n] { return n->LocalRotation(); }, [n](float r) { n->SetLocalRotation(r); }, toDegrees,
                 duration, mode)
        .SetTarget(node);
}

TweenHandle Fade(Component& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                 float to, float duration) {
    return Tweens(target.GetWorld())
        .To(std::move(getAlpha), std::move(setAlpha), to, duration)
        .SetTarget(target);
}

} // namespace engine::tween
