/*
 * Drives the enemy along its platform by probing the world each frame and feeding the result to
 * movement and animation. A clear way gives an input of one unit in the facing direction; a
 * blocked one gives zero input and starts a single timed wait that ends in a turn. After the turn,
 * the probes look the other way and walking can resume. Input is set per frame but applied to
 * movement in the physics step. Death stops the wait and disables the component.
 */
#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"

#include "Code/Runtime/Components/CharacterAnimatorComponent.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineSystem.h"

namespace Tamblor::Code::Runtime::EnemyCharacter {

using engine::Vec2;

void PlatformPatrollingComponent::Init(float edgeWaitingDelay) { _edgeWaitingDelay = edgeWaitingDelay; }

void PlatformPatrollingComponent::DescribeFields(engine::assets::ComponentType<PlatformPatrollingComponent>& type) {
    type.Field("_edgeDetector", &PlatformPatrollingComponent::_edgeDetector)
        .Field("_groundLayerMask", &PlatformPatrollingComponent::_groundLayerMask)
        .Field("_edgeWaitingDelay", &PlatformPatrollingComponent::_edgeWaitingDelay)
        .Field("_edgeDetectingDistance", &PlatformPatrollingComponent::_edgeDetectingDistance)
        .Field("_wallDetectingDistance", &PlatformPatrollingComponent::_wallDetectingDistance);
}

void PlatformPatrollingComponent::OnCreated() {
    _movementComponent = GetComponent<Components::MovementComponent>();
    _killable = GetComponent<Components::KillableObjectComponent>();
    _groundCheckComponent = GetComponent<Components::GroundCheckComponent>();
    _mirrorComponent = GetComponent<Components::Movement::MirrorComponent>();
    _characterAnimatorComponent = GetComponent<Components::CharacterAnimatorComponent>();
    // These three are needed to walk: without the ground check, for instance, CanWalkForward stays
    // false. The killable and animator components are optional, so they raise no warning.
    if (!_movementComponent || !_groundCheckComponent || !_mirrorComponent)
        engine::Log::Warning("{}: PlatformPatrollingComponent needs MovementComponent, GroundCheckComponent and "
                             "MirrorComponent on its node; it stands still",
                             GetNode().Path());
    if (!_edgeDetector)
        engine::Log::Warning("{}: PlatformPatrollingComponent._edgeDetector is not set", GetNode().Path());
    // Paired with the Unsubscribe in OnDestroyed, so the event does not keep a callback into a
    // destroyed component.
    if (auto* killable = _killable.Get()) killable->OnObjectKilled.Subscribe(this, &PlatformPatrollingComponent::Dead);
    // The probe needs no turning of its own here: its forward is the node's facing, mirror included.
}

void PlatformPatrollingComponent::OnDestroyed() {
    if (auto* killable = _killable.Get())
        killable->OnObjectKilled.Unsubscribe(this, &PlatformPatrollingComponent::Dead);
}

void PlatformPatrollingComponent::OnFrame() {
    if (CanWalkForward())
        UpdateInput(GetForwardInput());
    else
        PrepareForTurnAround();
}

void PlatformPatrollingComponent::OnPhysicsStep() {
    if (auto* movement = _movementComponent.Get()) movement->UpdateMovement();
}

bool PlatformPatrollingComponent::CanWalkForward() const {
    const auto* ground = _groundCheckComponent.Get();
    // Ground under the enemy is required too, so being in the air also stops the input and starts
    // the wait to turn.
    return NoGroundAhead() && NoWallAhead() && ground && ground->IsGrounded();
}

Vec2 PlatformPatrollingComponent::ProbePosition() const {
    const engine::Node* probe = _edgeDetector.Get();
    // Without an edge detector, both rays start from the enemy's own node.
    return (probe ? probe : &GetNode())->Position().XY();
}

Vec2 PlatformPatrollingComponent::ProbeForward() const {
    const engine::Node* probe = _edgeDetector.Get();
    if (!probe) probe = &GetNode();
    // The sign comes from the world scale, so a mirror on a parent node counts as well: a world x
    // scale of -1 gives the local direction {-1, 0}.
    const float facing = probe->LossyScale().x < 0 ? -1.0f : 1.0f;
    return probe->TransformDirection({facing, 0});
}

bool PlatformPatrollingComponent::NoGroundAhead() const {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    // Without a physics world no ground can be confirmed, so the enemy stands still.
    if (!physics) return false;
    // With the default distance of 0.2, a surface 0.15 below the probe counts as ground ahead,
    // while a drop of 0.3 reads as an edge.
    return static_cast<bool>(
        physics->Raycast(ProbePosition(), {0, -1}, _edgeDetectingDistance, static_cast<uint32_t>(_groundLayerMask)));
}

bool PlatformPatrollingComponent::NoWallAhead() const {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    if (!physics) return true;
    // Walls are sought on the ground layer mask, so a block on those layers serves as floor from
    // above and as a wall from the side.
    return !physics->Raycast(ProbePosition(), ProbeForward(), _wallDetectingDistance,
                             static_cast<uint32_t>(_groundLayerMask));
}

Vec2 PlatformPatrollingComponent::GetForwardInput() const {
    const auto* mirror = _mirrorComponent.Get();
    // The walking direction comes from the mirror component, whereas the wall ray uses the probe's
    // scale; the two must agree for the enemy to look where it walks. A missing mirror means
    // walking right.
    return mirror && mirror->Mirrored() ? Vec2{-1, 0} : Vec2{1, 0};
}

void PlatformPatrollingComponent::UpdateInput(Vec2 input) {
    if (auto* movement = _movementComponent.Get()) movement->UpdateInput(input);
    if (auto* animator = _characterAnimatorComponent.Get()) animator->UpdateAnimation(input);
}

void PlatformPatrollingComponent::PrepareForTurnAround() {
    // Sent on every blocked frame, so movement does not keep the last walking input and the
    // animator can leave the run.
    UpdateInput({0, 0});
    // This runs each frame while the way is blocked; the handle check keeps one wait going instead
    // of restarting or stacking turns.
    if (!_edgeWaitingRoutine) _edgeWaitingRoutine = engine::routine::StartRoutine(*this, EdgeWaitingRoutine());
}

engine::routine::Routine PlatformPatrollingComponent::EdgeWaitingRoutine() {
    co_await engine::routine::WaitSeconds(_edgeWaitingDelay);
    if (auto* mirror = _mirrorComponent.Get()) mirror->TurnAround();
    // Emptied only after the turn, which lets a later edge or wall start a new wait.
    _edgeWaitingRoutine = {};
}

void PlatformPatrollingComponent::Dead(Infrastructure::Data::DeathReason) {
    // A dead enemy makes no more decisions, so a wait begun before the death does not turn it either.
    engine::routine::StopRoutine(*this, _edgeWaitingRoutine);
    _edgeWaitingRoutine = {};
    // Ends the frame and physics updates, so no further input or movement comes from here after
    // death.
    SetEnabled(false);
}

} // namespace Tamblor::Code::Runtime::EnemyCharacter
