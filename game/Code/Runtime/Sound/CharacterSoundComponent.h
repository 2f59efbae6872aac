#pragma once
#include "Code/Infrastructure/Data/CharacterAnimationName.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Ostrevin/Code/Infrastructure/Services/UpdateBehaviorService/IUpdateBehaviourService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

#include <vector>

namespace Tamblor::Code::Runtime::Components {
class CharacterAnimatorComponent;
}

namespace Tamblor::Code::Runtime::Sound {

/// A character's sounds chosen by its animation: on every switch each loop plays if its animation is
/// the new one and stops otherwise, and each one-shot plays when its animation begins. The loops are
/// level emitters, so pause and the level's end stop them; the character stops them when destroyed.
class CharacterSoundComponent : public engine::Component, public engine::di::Injectable<CharacterSoundComponent> {
public:
    using CharacterAnimationName = Infrastructure::Data::CharacterAnimationName;

    void Construct(Infrastructure::Services::Sound::ISoundService& soundService,
                   Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::IUpdateBehaviourService&
                       updateBehaviourService);

    CharacterAnimationName CurrentAnimation() const { return _currentAnimation; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void HandleAnimationSwitch(CharacterAnimationName animationName);

    void TryPlaySound(engine::audio::AudioEmitter* emitter, CharacterAnimationName targetAnimation);
    void TryPlaySoundOneShot(const engine::audio::EventReference& reference, CharacterAnimationName targetAnimation);
    Components::CharacterAnimatorComponent* CharacterAnimator() const { return _characterAnimator.Get(); }

    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::IUpdateBehaviourService* _updateBehaviourService =
        nullptr;
    CharacterAnimationName _currentAnimation = CharacterAnimationName::Idle;

private:
    engine::Handle<Components::CharacterAnimatorComponent> _characterAnimator;
    std::vector<engine::Handle<engine::audio::AudioEmitter>> _emitters;
};

/// The builder: footsteps and pushing loops, jump and landing one-shots.
class PlayerSoundComponent final : public CharacterSoundComponent {
public:
    /// For a builder made in code; content sets the same fields.
    void SetSounds(engine::audio::AudioEmitter* push, engine::audio::AudioEmitter* footSteps,
                   engine::audio::EventReference jump, engine::audio::EventReference landing) {
        _pushEmitter = push;
        _footStepsEmitter = footSteps;
        _jump = std::move(jump);
        _landingSound = std::move(landing);
    }
    static void DescribeFields(engine::assets::ComponentType<PlayerSoundComponent>& type);

protected:
    void HandleAnimationSwitch(CharacterAnimationName animationName) override;

private:
    engine::Handle<engine::audio::AudioEmitter> _pushEmitter;
    engine::Handle<engine::audio::AudioEmitter> _footStepsEmitter;
    engine::audio::EventReference _jump;
    engine::audio::EventReference _landingSound;
};

/// The enemy: a footsteps loop and the punch of its attack.
class EnemySoundComponent final : public CharacterSoundComponent {
public:
    void SetSounds(engine::audio::AudioEmitter* footSteps, engine::audio::EventReference punch) {
        _footStepEmitter = footSteps;
        _punch = std::move(punch);
    }
    static void DescribeFields(engine::assets::ComponentType<EnemySoundComponent>& type);

protected:
    void HandleAnimationSwitch(CharacterAnimationName animationName) override;

private:
    engine::Handle<engine::audio::AudioEmitter> _footStepEmitter;
    engine::audio::EventReference _punch;
};

/// The goose: screams while it rolls, honks when it lands.
class GooseSoundComponent final : public CharacterSoundComponent {
public:
    static void DescribeFields(engine::assets::ComponentType<GooseSoundComponent>& type);

protected:
    void OnFrame() override;
    void HandleAnimationSwitch(CharacterAnimationName animationName) override;

private:
    engine::Handle<engine::audio::AudioEmitter> _screamEmitter;
    engine::audio::EventReference _landingSound;
};

} // namespace Tamblor::Code::Runtime::Sound
