#pragma once
#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Sound {

/// The hit sound of a loose body: played on a contact when the body came in fast enough. The speed
/// that decides is the one measured after the previous frame, because by the time the contact is
/// reported the impact has already slowed the body.
class ObjectSoundComponent : public engine::Component, public engine::di::Injectable<ObjectSoundComponent> {
public:
    static constexpr float DEFAULT_MIN_SOUND_SPEED = 2.4f;

    void Construct(Infrastructure::Services::Sound::ISoundService& soundService);

    float LastSpeed() const { return _lastSpeed; }
    float MinSoundSpeed() const { return _minSoundSpeed; }
    void SetHitGround(engine::audio::EventReference hit) { _hitGround = std::move(hit); }

    static void DescribeFields(engine::assets::ComponentType<ObjectSoundComponent>& type);

protected:
    void OnCreated() override;
    void OnAfterFrame() override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    virtual void PlayHitSound();

    template <class T> static void DescribeObjectFields(engine::assets::ComponentType<T>& type) {
        type.Field("_hitGround", static_cast<engine::audio::EventReference T::*>(&ObjectSoundComponent::_hitGround))
            .Field("_minSoundSpeed", static_cast<float T::*>(&ObjectSoundComponent::_minSoundSpeed));
    }

    engine::audio::EventReference _hitGround;
    float _minSoundSpeed = DEFAULT_MIN_SOUND_SPEED;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    engine::physics::Rigidbody2D* _rigidbody = nullptr;

private:
    float _lastSpeed = 0;
};

} // namespace Tamblor::Code::Runtime::Sound
