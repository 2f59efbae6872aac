#pragma once
#include "Code/Infrastructure/Data/DeathReason.h"
#include "Code/Infrastructure/StaticData/PlayerStaticData.h"
#include "Code/Runtime/Player/StateMachine/IPlayerStateMachine.h"

#include "Input/PlayerInput.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace engine::physics {
class Collider;
class Rigidbody2D;
} // namespace engine::physics
namespace Tamblor::Code::Runtime::Components {
class MovementComponent;
class GroundCheckComponent;
class JumpComponent;
class PlayerAnimatorComponent;
class KillableObjectComponent;
class WallCheckComponent;
class BoxMoverComponent;
namespace Movement {
class MirrorComponent;
}
} // namespace Tamblor::Code::Runtime::Components

namespace Tamblor::Code::Runtime::Player {

/// The builder, at the root of his node. He is moved by physics alone (gravity, contacts, the turning
/// level); his normal state keeps his facing and animation in line with the Movement input. He reports
/// the exit door's trigger area, and stops taking input once he dies or the level is won.
class PlayerCharacter final : public engine::Component, public engine::di::Injectable<PlayerCharacter> {
public:
    /// True on entering the exit door's trigger area, false on leaving it.
    engine::Event<bool> OnExitStatusChanged;

    void Construct(Input::PlayerInput& playerInput);
    /// By the characters factory, right after creating him: tuning, input on, the state machine, the
    /// death subscription.
    void Init(const Infrastructure::StaticData::PlayerStaticData& playerStaticData);
    void InitInput();
    void LevelComplete();

    bool IsInitialized() const { return _playerStateMachine != nullptr; }
    StateMachine::IPlayerStateMachine* GetStateMachine() const { return _playerStateMachine.get(); }
    Components::KillableObjectComponent* GetKillableObject() const { return _killableObject.Get(); }
    Components::PlayerAnimatorComponent* GetAnimator() const { return _playerAnimatorComponent.Get(); }
    const Infrastructure::StaticData::PlayerStaticData& StaticData() const { return _staticData; }

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
    void OnDestroyed() override;

private:
    /// False (and logged, naming the missing part) when the node lacks one of the parts.
    bool InitComponents();
    void InitPlayerStateMachine();
    void Subscribe();
    void Unsubscribe();
    void PlayerDead(Infrastructure::Data::DeathReason reason);
    static bool IsExitDoor(const engine::physics::Collider& other);

    std::unique_ptr<StateMachine::IPlayerStateMachine> _playerStateMachine;
    Input::PlayerInput* _playerInput = nullptr;
    engine::Handle<Components::MovementComponent> _movementComponent;
    engine::Handle<Components::GroundCheckComponent> _groundCheckComponent;
    engine::Handle<Components::JumpComponent> _jumpComponent;
    engine::Handle<Components::PlayerAnimatorComponent> _playerAnimatorComponent;
    engine::Handle<Components::KillableObjectComponent> _killableObject;
    engine::Handle<Components::Movement::MirrorComponent> _mirrorComponent;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    engine::Handle<Components::WallCheckComponent> _wallCheckComponent;
    engine::Handle<Components::BoxMoverComponent> _boxMoverComponent;
    Infrastructure::StaticData::PlayerStaticData _staticData;
};

} // namespace Tamblor::Code::Runtime::Player
