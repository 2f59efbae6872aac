/*
 * Turns a sideways value, by default the body's velocity each frame, into a facing stored as a
 * flag and as the node's x scale.
 */
#include "Code/Runtime/Components/Movement/MirrorComponent.h"

#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Components::Movement {

void MirrorComponent::OnCreated() { _rigidbody = GetComponent<engine::physics::Rigidbody2D>(); }

void MirrorComponent::OnFrame() {
    if (auto* body = _rigidbody.Get()) UpdateMirror(body->Velocity().x);
}

void MirrorComponent::UpdateMirror(float mirrorCheckValue) {
    // The gap between the thresholds prevents flicker near standstill: slowing from 2 to 0.5 keeps
    // facing right, and only a value such as -1 turns left.
    if (mirrorCheckValue > MIN_MIRROR_SWITCH_VALUE)
        DisableMirror();
    else if (mirrorCheckValue < -MIN_MIRROR_SWITCH_VALUE)
        EnableMirror();
}

namespace {
// Only a real change touches the node: a changed transform teleports its body at the next step.
void SetScale(engine::Node& node, engine::Vec3 scale) {
    if (!(node.LocalScale() == scale)) node.SetLocalScale(scale);
}
} // namespace

void MirrorComponent::EnableMirror() {
    _mirrored = true;
    // The whole scale is replaced, so any other size set on this node is lost.
    SetScale(_rigidbody ? _rigidbody->GetNode() : GetNode(), {-1, 1, 1});
}

void MirrorComponent::DisableMirror() {
    _mirrored = false;
    SetScale(_rigidbody ? _rigidbody->GetNode() : GetNode(), {1, 1, 1});
}

void MirrorComponent::TurnAround() {
    if (_mirrored)
        DisableMirror();
    else
        EnableMirror();
}

} // namespace Tamblor::Code::Runtime::Components::Movement
