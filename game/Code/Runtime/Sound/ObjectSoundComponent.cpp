/*
 * Plays a one-shot when a body hits something fast enough. OnAfterFrame stores the speed,
 * OnCollisionEnter compares that stored value with the threshold, and PlayHitSound, which a
 * subclass can extend, sounds at the node's position.
 */
#include "Code/Runtime/Sound/ObjectSoundComponent.h"

#include "engine/audio/EventReferenceField.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Sound {

void ObjectSoundComponent::Construct(Infrastructure::Services::Sound::ISoundService& soundService) {
    _soundService = &soundService;
}

void ObjectSoundComponent::DescribeFields(engine::assets::ComponentType<ObjectSoundComponent>& type) {
    DescribeObjectFields(type);
}

void ObjectSoundComponent::OnCreated() {
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    if (!_rigidbody)
        engine::Log::Warning("{}: a sound component without a Rigidbody2D never sounds a hit", GetNode().Path());
}

void ObjectSoundComponent::OnAfterFrame() {
    // The length has no direction, so sideways hits count like falls. Without a body the speed
    // stays 0.
    if (_rigidbody) _lastSpeed = _rigidbody->Velocity().Length();
}

void ObjectSoundComponent::OnCollisionEnter(const engine::physics::Collision&) {
    // At the default threshold of 2.4, a speed of 2.3 is silent and 2.4 sounds.
    if (_lastSpeed < _minSoundSpeed) return;
    PlayHitSound();
}

void ObjectSoundComponent::PlayHitSound() {
    if (!_soundService) return;
    const engine::Vec3 at = GetNode().Position();
    _soundService->PlayOneShot(_hitGround, {at.x, at.y});
}

} // namespace Tamblor::Code::Runtime::Sound
