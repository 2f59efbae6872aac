#pragma once
#include "Code/Infrastructure/Data/DeathReason.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Tamblor::Code::Runtime::Components {

class CharacterAnimatorComponent;
class KillableObjectComponent;

/// Removes its object when it is killed: at once, or after the death animation of a character.
class BreakableComponent final : public engine::Component {
public:
    void DestroyObject(Infrastructure::Data::DeathReason deathReason);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::routine::Routine DeathSequence(CharacterAnimatorComponent& animationComponent);

    engine::Handle<KillableObjectComponent> _killableComponent;
    engine::routine::RoutineHandle _deathSequence;
};

} // namespace Tamblor::Code::Runtime::Components
