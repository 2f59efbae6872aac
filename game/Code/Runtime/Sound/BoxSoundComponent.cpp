/*
 * Adds a falling loop to the hit sound of a loose body. Each unpaused frame starts or stops the
 * loop by the last measured speed, and a hit stops it at once. The hit also sets a flag that
 * blocks a restart until the speed has been measured again.
 */
#include "Code/Runtime/Sound/BoxSoundComponent.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/EventReferenceField.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Runtime::Sound {

void BoxSoundComponent::DescribeFields(engine::assets::ComponentType<BoxSoundComponent>& type) {
    DescribeObjectFields(type);
    type.Field("_fallingEmitter", &BoxSoundComponent::_fallingEmitter)
        .Field("_fallingSpeed", &BoxSoundComponent::_fallingSpeed);
}

void BoxSoundComponent::OnFirstFrame() {
    if (!_fallingEmitter) {
        engine::Log::Warning("{}: BoxSoundComponent has no _fallingEmitter; the crate falls silently",
                             GetNode().Path());
        return;
    }
    if (_soundService) _soundService->AddLevelEmitter(_fallingEmitter.Get());
}

void BoxSoundComponent::OnFrame() {
    // A frozen level is the sound service's to silence; the crate leaves the loop as it is.
    if (GetWorld().GetTime().TimeScale() == 0) return;
    UpdateFallingSound();
}

void BoxSoundComponent::UpdateFallingSound() {
    engine::audio::AudioEmitter* emitter = _fallingEmitter.Get();
    if (!emitter) return;
    // With _fallingSpeed at 6, a last speed of 5.9 stops the loop, while 6 starts it unless it
    // already plays or a hit came since the last measurement.
    if (LastSpeed() < _fallingSpeed)
        emitter->Stop();
    else if (!emitter->IsPlaying() && !_hitSinceMeasured)
        emitter->Play();
}

void BoxSoundComponent::OnAfterFrame() {
    // The base measures the speed afresh here, so the flag guarding against the old value can
    // drop.
    ObjectSoundComponent::OnAfterFrame();
    _hitSinceMeasured = false;
}

void BoxSoundComponent::PlayHitSound() {
    ObjectSoundComponent::PlayHitSound();
    _hitSinceMeasured = true;
    StopFalling();
}

void BoxSoundComponent::OnDestroyed() { StopFalling(); }

void BoxSoundComponent::StopFalling() {
    if (engine::audio::AudioEmitter* emitter = _fallingEmitter.Get()) emitter->Stop();
}

} // namespace Tamblor::Code::Runtime::Sound
