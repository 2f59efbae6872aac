#pragma once
#include "Code/Runtime/Sound/ObjectSoundComponent.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/core/Handle.h"

namespace Tamblor::Code::Runtime::Sound {

/// A crate's sounds: the hit of ObjectSoundComponent and a falling loop while it moves fast. The loop is
/// a level emitter, so pausing or ending the level stops it; the next unpaused frame puts it right.
class BoxSoundComponent final : public ObjectSoundComponent {
public:
    static constexpr float DEFAULT_FALLING_SPEED = 6.0f;

    BoxSoundComponent() { _minSoundSpeed = DEFAULT_MIN_SOUND_SPEED; }

    engine::audio::AudioEmitter* FallingEmitter() const { return _fallingEmitter.Get(); }
    void SetFallingEmitter(engine::audio::AudioEmitter* emitter) { _fallingEmitter = emitter; }

    static void DescribeFields(engine::assets::ComponentType<BoxSoundComponent>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;
    void PlayHitSound() override;

private:
    void UpdateFallingSound();
    void StopFalling();

    engine::Handle<engine::audio::AudioEmitter> _fallingEmitter; // may go first, with its own node
    float _fallingSpeed = DEFAULT_FALLING_SPEED;
    // The speed read in the frame of a landing is still the approach speed; without this the loop would
    // restart for a frame right after the hit stopped it.
    bool _hitSinceMeasured = false;
};

} // namespace Tamblor::Code::Runtime::Sound
