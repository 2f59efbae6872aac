/*
 * Declares the owner of the player's states and the bundle of character parts they are built from.
 * The map owns the states, while the active one is only a borrowed pointer into it. Switching goes
 * through the protected EnterState, and ticks reach whichever state that left active.
 */
#pragma once
#include "Code/Runtime/Player/StateMachine/IPlayerStateMachine.h"

#include <map>
#include <memory>
#include <typeindex>

namespace Tamblor::Input {
class PlayerInput;
}
namespace engine::physics {
class Rigidbody2D;
}
namespace Tamblor::Code::Runtime::Components {
class MovementComponent;
class JumpComponent;
class PlayerAnimatorComponent;
class GroundCheckComponent;
class WallCheckComponent;
class BoxMoverComponent;
namespace Movement {
class MirrorComponent;
}
} // namespace Tamblor::Code::Runtime::Components

namespace Tamblor::Code::Runtime::Player::StateMachine {

/// The parts of the character its states work on; all on the character's own node.
struct PlayerParts {
    // Reference members must be bound when the struct is built, so only boxMoverComponent can be
    // left out.
    Input::PlayerInput& playerInput;
    Components::MovementComponent& movementComponent;
    Components::JumpComponent& jumpComponent;
    Components::PlayerAnimatorComponent& playerAnimatorComponent;
    engine::physics::Rigidbody2D& rigidbody;
    Components::GroundCheckComponent& groundCheckComponent;
    Components::WallCheckComponent& wallCheckComponent;
    Components::Movement::MirrorComponent& mirrorComponent;
    /// May be absent: without it the builder pushes nothing.
    Components::BoxMoverComponent* boxMoverComponent = nullptr;
};

class PlayerStateMachine final : public IPlayerStateMachine {
public:
    /// Creates its BasicMovementState and NoInputState once.
    explicit PlayerStateMachine(const PlayerParts& parts);
    ~PlayerStateMachine() override;

    ITickableState* ActiveState() const override { return _activeState; }
    void Tick() override;
    void FixedTick() override;
    void CleanUp() override;

    // Finds a state by its exact type; asking for a base class gives null. The cast holds because
    // the constructor stores each state under the typeid of its own class.
    template <class TState> TState* GetState() const {
        auto it = _states.find(typeid(TState));
        return it == _states.end() ? nullptr : static_cast<TState*>(it->second.get());
    }

protected:
    ITickableState* EnterState(std::type_index type) override;

private:
    // Exits the old state and switches without calling Enter; EnterState adds that call.
    ITickableState* ChangeState(std::type_index type);

    // Pointers handed out by ActiveState and GetState dangle once CleanUp clears this map.
    std::map<std::type_index, std::unique_ptr<ITickableState>> _states;
    // Null before the first EnterState, after an unknown type and after CleanUp.
    ITickableState* _activeState = nullptr;
};

} // namespace Tamblor::Code::Runtime::Player::StateMachine
