#pragma once
#include "Code/Infrastructure/Data/DeathReason.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <cstdint>

namespace engine::assets {
template <class T> class ComponentType;
}

namespace Tamblor::Code::Runtime::Components {
class CharacterAnimatorComponent;
class GroundCheckComponent;
class KillableObjectComponent;
class MovementComponent;
namespace Movement {
class MirrorComponent;
}
} // namespace Tamblor::Code::Runtime::Components

namespace Tamblor::Code::Runtime::EnemyCharacter {

/// Walks the enemy back and forth along its platform: forward while there is ground just ahead of its
/// front foot, no wall in front of it and ground under it; otherwise it stands, waits and turns round.
class PlatformPatrollingComponent final : public engine::Component {
public:
    static constexpr float DEFAULT_EDGE_WAITING_DELAY = 1.0f;

    /// By the characters factory: the pause before turning.
    void Init(float edgeWaitingDelay);

    bool CanWalkForward() const;
    /// True when there IS ground ahead (the ray down from the front probe hits something).
    bool NoGroundAhead() const;
    /// True when no wall is within reach in front of the probe.
    bool NoWallAhead() const;
    engine::Vec2 GetForwardInput() const;
    bool IsWaitingToTurn() const { return static_cast<bool>(_edgeWaitingRoutine); }
    float EdgeWaitingDelay() const { return _edgeWaitingDelay; }

    static void DescribeFields(engine::assets::ComponentType<PlatformPatrollingComponent>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    void UpdateInput(engine::Vec2 input);
    void PrepareForTurnAround();
    engine::routine::Routine EdgeWaitingRoutine();
    void Dead(Infrastructure::Data::DeathReason reason);
    /// The probe's forward direction in the level's plane: where the enemy faces.
    engine::Vec2 ProbeForward() const;
    engine::Vec2 ProbePosition() const;

    engine::Handle<engine::Node> _edgeDetector;
    int32_t _groundLayerMask = 0;
    float _edgeWaitingDelay = DEFAULT_EDGE_WAITING_DELAY;
    float _edgeDetectingDistance = 0.2f;
    float _wallDetectingDistance = 0.2f;
    engine::Handle<Components::MovementComponent> _movementComponent;
    engine::Handle<Components::KillableObjectComponent> _killable;
    engine::Handle<Components::GroundCheckComponent> _groundCheckComponent;
    engine::Handle<Components::Movement::MirrorComponent> _mirrorComponent;
    engine::Handle<Components::CharacterAnimatorComponent> _characterAnimatorComponent;
    engine::routine::RoutineHandle _edgeWaitingRoutine;
};

} // namespace Tamblor::Code::Runtime::EnemyCharacter
