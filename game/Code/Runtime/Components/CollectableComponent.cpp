/*
 * Starts the idle animation of a pickup on creation, then waits for the player's collider to enter
 * its trigger. The first such contact marks it collected, raises the event of its item type, plays
 * the sound and destroys the node.
 */
#include "Code/Runtime/Components/CollectableComponent.h"

#include "Code/Runtime/Player/PlayerCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/audio/EventReferenceField.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace Tamblor::Code::Runtime::Components {

using Infrastructure::Data::CollectableAnimationName;
using Infrastructure::Data::CollectableID;

void CollectablesAnimationComponent::OnCreated() {
    _animator = GetComponent<engine::animation::Animator>();
    _animationControlSystem.Initialize(_animator.Get());
    _animationControlSystem.PlayAnimationWithRandom(CollectableAnimationName::Idle);
}

void CollectableComponent::DescribeFields(engine::assets::ComponentType<CollectableComponent>& type) {
    type.Field("_itemType", &CollectableComponent::_itemType,
               {{"Star", CollectableID::Star}, {"Coin", CollectableID::Coin}})
        .Field("_collectSound", &CollectableComponent::_collectSound);
}

void CollectableComponent::OnTriggerEnter(engine::physics::Collider& other) {
    // The builder's capsule and a probe of his may both touch in one step: one pickup only.
    if (_collected || !other.GetNode().GetComponent<Player::PlayerCharacter>()) return;
    // Set before the events, so a contact arriving while listeners run is already ignored.
    _collected = true;
    if (_itemType == CollectableID::Coin)
        OnCoinCollected.Raise();
    else
        OnStarCollected.Raise();
    // Played before the destroy call because the sound needs the node's position. A missing
    // service or an unset sound only skips the sound; the pickup still counts.
    if (_soundService && !_collectSound.IsNull()) _soundService->PlayOneShot(_collectSound, GetNode().Position().XY());
    GetWorld().Destroy(&GetNode());
}

} // namespace Tamblor::Code::Runtime::Components
