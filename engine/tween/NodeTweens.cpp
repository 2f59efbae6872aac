/*
 * Starts tweens on a node's transform or on an opacity owned by a component. Each function finds
 * the tween system through the target's world, gives it a getter and a setter, and sets the target
 * on the resulting tween. The single-axis moves share MoveAxis, and the rotations go through
 * ToAngle so that a RotateMode can apply.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {
TweenSystem& SystemOf(Node& node) { return Tweens(node.GetWorld()); }

// One coordinate of the world or local position; the other two are read afresh on every step, so
// something else may move them meanwhile.
TweenHandle MoveAxis(Node& node, float Vec3::*axis, bool local, float to, float duration) {
    // The lambdas keep this plain pointer and do not check it, so the tween must not step once the
    // node is gone. SetTarget below is what ties the tween to the node's life.
    Node* n = &node;
    auto get = [n, local] { return local ? n->LocalPosition() : n->Position(); };
    return SystemOf(node)
        .To([get, axis] { return get().*axis; },
            [n, get, axis, local](float v) {
                // Writing back a whole vector with one coordinate replaced lets MoveX and MoveY
                // run on the same node together, neither undoing the other.
                Vec3 p = get();
                p.*axis = v;
                if (local)
                    n->SetLocalPosition(p);
                else
                    n->SetPosition(p);
            },
            to, duration)
        .SetTarget(node);
}
} // namespace

// Writes x, y and z on every step, so a MoveX running on the same node at the same time competes
// with it for x, and the later write of a step wins.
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
                // z is fetched at the moment of writing, not when the tween starts, so a depth
                // changed halfway through is kept.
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

// The member pointer picks the coordinate and the flag picks the space: false for world, true for
// local.
TweenHandle MoveX(Node& node, float to, float duration) { return MoveAxis(node, &Vec3::x, false, to, duration); }

TweenHandle MoveY(Node& node, float to, float duration) { return MoveAxis(node, &Vec3::y, false, to, duration); }

TweenHandle MoveLocalX(Node& node, float to, float duration) { return MoveAxis(node, &Vec3::x, true, to, duration); }

TweenHandle MoveLocalY(Node& node, float to, float duration) { return MoveAxis(node, &Vec3::y, true, to, duration); }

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
        .ToAngle([n] { return n->Rotation(); }, [n](float r) { n->SetRotation(r); }, toDegrees, duration, mode)
        .SetTarget(node);
}

// Differs from Rotate in the frame of both the start and the end: under a parent turned by 90
// degrees, an end of 0 here leaves the node at 90 in the world.
TweenHandle RotateLocal(Node& node, float toDegrees, float duration, RotateMode mode) {
    Node* n = &node;
    return SystemOf(node)
        .ToAngle([n] { return n->LocalRotation(); }, [n](float r) { n->SetLocalRotation(r); }, toDegrees, duration,
                 mode)
        .SetTarget(node);
}

TweenHandle Fade(Component& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
                 float duration) {
    // The target is the component and not its node, so the tween counts as lost when the component
    // is destroyed even if the node lives on. Whatever the two functions capture has to last as
    // long as the tween runs.
    return Tweens(target.GetWorld()).To(std::move(getAlpha), std::move(setAlpha), to, duration).SetTarget(target);
}

} // namespace engine::tween
