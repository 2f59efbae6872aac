/*
 * Gathers the character's components, hands them to a state machine and forwards frame and physics
 * ticks to it. Construct has to supply the input before Init, which checks the parts, enables
 * input, enters the basic movement state and subscribes to the death event. Death and level
 * completion both switch to the state without input, while trigger events from the exit door are
 * passed on through OnExitStatusChanged. If setup fails there is no state machine, and the ticks
 * and state changes do nothing.
 */
#include "Code/Runtime/Player/PlayerCharacter.h"

#include "Code/Runtime/Components/BoxMoverComponent.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/JumpComponent.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"
#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Components/PlayerAnimatorComponent.h"
#include "Code/Runtime/Components/WallCheckComponent.h"
#include "Code/Runtime/Player/StateMachine/BasicMovementState.h"
#include "Code/Runtime/Player/StateMachine/NoInputState.h"
#include "Code/Runtime/Player/StateMachine/PlayerStateMachine.h"
#include "Code/Runtime/Systems/GameProcess/ExitDoorTrigger.h"
#include "Input/PlayerInput.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Player {

using namespace Components;

void PlayerCharacter::Construct(Input::PlayerInput& playerInput) { _playerInput = &playerInput; }

void PlayerCharacter::Init(const Infrastructure::StaticData::PlayerStaticData& playerStaticData) {
    // Copied first, because InitComponents reads the movement and jump tuning from it.
    _staticData = playerStaticData;
    if (!InitComponents()) return;
    if (_playerInput) _playerInput->EnableAllInput();
    InitPlayerStateMachine();
    // Subscribed last, so a death reported from here on finds a state machine to switch.
    Subscribe();
}

bool PlayerCharacter::InitComponents() {
    _movementComponent = GetComponent<MovementComponent>();
    _groundCheckComponent = GetComponent<GroundCheckComponent>();
    _jumpComponent = GetComponent<JumpComponent>();
    _playerAnimatorComponent = GetComponent<PlayerAnimatorComponent>();
    _killableObject = GetComponent<KillableObjectComponent>();
    _mirrorComponent = GetComponent<Movement::MirrorComponent>();
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    _wallCheckComponent = GetComponent<WallCheckComponent>();
    _boxMoverComponent = GetComponent<BoxMoverComponent>();

    // BoxMoverComponent is left out because it is optional: the states receive it as a pointer
    // that may be null.
    const std::pair<bool, const char*> parts[] = {
        {bool(_movementComponent), "MovementComponent"},
        {bool(_groundCheckComponent), "GroundCheckComponent"},
        {bool(_jumpComponent), "JumpComponent"},
        {bool(_playerAnimatorComponent), "PlayerAnimatorComponent"},
        {bool(_killableObject), "KillableObjectComponent"},
        {bool(_mirrorComponent), "MirrorComponent"},
        {bool(_rigidbody), "Rigidbody2D"},
        {bool(_wallCheckComponent), "WallCheckComponent"},
    };
    bool complete = true;
    // Runs through the whole table instead of stopping at the first gap, so one run logs every
    // missing part.
    for (auto& [present, name] : parts) {
        if (present) continue;
        engine::Log::Error("{}: the player template has no {}; the builder stays without behaviour", GetNode().Path(),
                           name);
        complete = false;
    }
    // A missing input also ends setup, but without a log line. Past this point the handles in the
    // table can be dereferenced.
    if (!complete || !_playerInput) return false;

    _movementComponent->Init(_staticData.PlayerMovementSpeed(), _staticData.MovementSmoothRate());
    _jumpComponent->Init(_staticData.JumpStrength());
    // His facing follows only the input, never his sliding.
    _mirrorComponent->SetEnabled(false);
    return true;
}

void PlayerCharacter::InitInput() {
    if (_playerInput) _playerInput->EnableAllInput();
}

void PlayerCharacter::InitPlayerStateMachine() {
    // Dereferences the input and the required handles unchecked, so it may run only after
    // InitComponents has returned true.
    StateMachine::PlayerParts parts{
        *_playerInput,          *_movementComponent,  *_jumpComponent,   *_playerAnimatorComponent, *_rigidbody,
        *_groundCheckComponent, *_wallCheckComponent, *_mirrorComponent, _boxMoverComponent.Get()};
    _playerStateMachine = std::make_unique<StateMachine::PlayerStateMachine>(parts);
    _playerStateMachine->Enter<StateMachine::BasicMovementState>();
}

void PlayerCharacter::Subscribe() {
    if (auto* killable = _killableObject.Get()) killable->OnObjectKilled.Subscribe(this, &PlayerCharacter::PlayerDead);
}

void PlayerCharacter::Unsubscribe() {
    // The handle is checked again because the component may already be gone when this object is
    // destroyed.
    if (auto* killable = _killableObject.Get())
        killable->OnObjectKilled.Unsubscribe(this, &PlayerCharacter::PlayerDead);
}

void PlayerCharacter::PlayerDead(Infrastructure::Data::DeathReason /*reason*/) {
    if (auto* animator = _playerAnimatorComponent.Get())
        animator->PlayAnimation(Infrastructure::Data::CharacterAnimationName::Die);
    // Leaving the basic state also stops its per-frame animation update, which would otherwise
    // replace Die on the next tick.
    if (_playerStateMachine) _playerStateMachine->Enter<StateMachine::NoInputState>();
}

// Same switch as on death, but the animation is left as it is.
void PlayerCharacter::LevelComplete() {
    if (_playerStateMachine) _playerStateMachine->Enter<StateMachine::NoInputState>();
}

void PlayerCharacter::OnFrame() {
    if (_playerStateMachine) _playerStateMachine->Tick();
}

void PlayerCharacter::OnPhysicsStep() {
    if (_playerStateMachine) _playerStateMachine->FixedTick();
}

// The door is recognised by a component reached through the collider, not by layer or name.
bool PlayerCharacter::IsExitDoor(const engine::physics::Collider& other) {
    return other.GetComponent<Systems::GameProcess::ExitDoorTrigger>() != nullptr;
}

void PlayerCharacter::OnTriggerEnter(engine::physics::Collider& other) {
    if (IsExitDoor(other)) OnExitStatusChanged.Raise(true);
}

void PlayerCharacter::OnTriggerExit(engine::physics::Collider& other) {
    if (IsExitDoor(other)) OnExitStatusChanged.Raise(false);
}

void PlayerCharacter::OnDestroyed() {
    // The event holds a pointer to this object, so it has to be released before the object goes
    // away.
    Unsubscribe();
    if (_playerStateMachine) _playerStateMachine->CleanUp();
}

} // namespace Tamblor::Code::Runtime::Player
