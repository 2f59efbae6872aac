#pragma once
#include "Code/Infrastructure/Data/CollectableAnimationName.h"
#include "Code/Runtime/Component/AnimationControlSystem.h"

#include "engine/core/Component.h"

namespace Tamblor::Code::Runtime::Components {

/// Base of every pickup: its idle animation, started at a random point so pickups do not move in step.
class CollectablesAnimationComponent : public engine::Component {
protected:
    void OnCreated() override;

    engine::Handle<engine::animation::Animator> _animator;
    Runtime::Component::AnimationControlSystem<Infrastructure::Data::CollectableAnimationName> _animationControlSystem;
};

} // namespace Tamblor::Code::Runtime::Components
