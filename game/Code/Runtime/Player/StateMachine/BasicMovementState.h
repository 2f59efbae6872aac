#pragma once
#include "Code/Runtime/Player/StateMachine/ITickableState.h"
#include "Code/Runtime/Player/StateMachine/PlayerStateMachine.h"

#include "engine/core/Math.h"

namespace Tamblor::Code::Runtime::Player::StateMachine {

/// The builder's normal state: physics moves him; the Movement input only sets his facing and his
/// animation, and drives him while he pushes a crate.
class BasicMovementState final : public ITickableState {
public:
    static constexpr float ON_GROUND_LOCK_INPUT_ANGLE = 46.0f;
    static constexpr float ON_WALL_LOCK_INPUT_ANGLE = 10.0f;

    BasicMovementState(PlayerStateMachine& stateMachine, const PlayerParts& parts);

    void Enter() override {}
    void Exit() override {}
    /// Every frame: the input, then the animation.
    void Tick() override;
    /// Every physics step: while a crate is being pushed, the builder walks with it.
    void FixedTick() override;

    /// The Movement value with the locks of ClampInput applied.
    engine::Vec2 GetCurrentInput() const;
    /// Locks the input against steep walls and slopes (strict comparisons: at exactly 10 or 46 degrees
    /// nothing is locked) and to (0, 0) while the Nail animation plays.
    engine::Vec2 ClampInput(engine::Vec2 input) const;

private:
    void UpdateMovementInput();
    void UpdateAnimator();
    engine::Vec2 RawInput() const;
    bool IsPushingWithInput() const;

    PlayerStateMachine& _stateMachine;
    PlayerParts _parts;
};

} // namespace Tamblor::Code::Runtime::Player::StateMachine
