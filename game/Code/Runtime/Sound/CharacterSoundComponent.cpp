/*
 * Turns a character's animation switches into sounds. The base class subscribes to the animator
 * when created, and each switch reaches the subclass's HandleAnimationSwitch, which stores the new
 * animation and then offers its sounds, each with the animation it belongs to. The two TryPlay
 * helpers compare that target with the stored animation, so the store has to come first. Loops
 * offered this way are remembered, which lets the base stop them on destruction without knowing
 * the subclass's fields.
 */
#include "Code/Runtime/Sound/CharacterSoundComponent.h"

#include "Code/Runtime/Components/CharacterAnimatorComponent.h"

#include "engine/audio/EventReferenceField.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tamblor::Code::Runtime::Sound {

using Name = Infrastructure::Data::CharacterAnimationName;

void CharacterSoundComponent::Construct(
    Infrastructure::Services::Sound::ISoundService& soundService,
    Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::IUpdateBehaviourService& updateBehaviourService) {
    _soundService = &soundService;
    _updateBehaviourService = &updateBehaviourService;
}

void CharacterSoundComponent::OnCreated() {
    _characterAnimator = GetComponent<Components::CharacterAnimatorComponent>();
    // HandleAnimationSwitch is virtual, so subscribing with the base class's method pointer still
    // reaches the subclass's override.
    if (auto* animator = _characterAnimator.Get())
        animator->OnAnimationStateSwitch.Subscribe(this, &CharacterSoundComponent::HandleAnimationSwitch);
    else
        engine::Log::Warning("{}: a character sound component without a CharacterAnimatorComponent stays silent",
                             GetNode().Path());
}

void CharacterSoundComponent::OnDestroyed() {
    if (auto* animator = _characterAnimator.Get())
        animator->OnAnimationStateSwitch.Unsubscribe(this, &CharacterSoundComponent::HandleAnimationSwitch);
    // Holds the emitters that went through TryPlaySound, the only place here that starts a loop.
    for (auto& emitter : _emitters)
        if (engine::audio::AudioEmitter* e = emitter.Get()) e->Stop();
}

void CharacterSoundComponent::HandleAnimationSwitch(CharacterAnimationName animationName) {
    _currentAnimation = animationName;
}

void CharacterSoundComponent::TryPlaySound(engine::audio::AudioEmitter* emitter,
                                           CharacterAnimationName targetAnimation) {
    if (!emitter) return;
    // When the player switches from Run to Push, the call for the push emitter plays it and the
    // call for the footsteps emitter stops that one.
    if (targetAnimation == _currentAnimation)
        emitter->Play();
    else
        emitter->Stop();
    // The same emitter comes by on every switch, so it is listed once to keep the vector from
    // growing. The handle of a destroyed emitter gives null and cannot match, as emitter is not
    // null here.
    const bool known =
        std::any_of(_emitters.begin(), _emitters.end(),
                    [&](const engine::Handle<engine::audio::AudioEmitter>& h) { return h.Get() == emitter; });
    if (!known) _emitters.emplace_back(emitter);
    if (_soundService) _soundService->AddLevelEmitter(emitter);
}

void CharacterSoundComponent::TryPlaySoundOneShot(const engine::audio::EventReference& reference,
                                                  CharacterAnimationName targetAnimation) {
    // One-shots are not listed in _emitters, so destroying the character does not stop one that is
    // already sounding.
    if (targetAnimation != _currentAnimation || !_soundService) return;
    const engine::Vec3 at = GetNode().Position();
    _soundService->PlayOneShot(reference, {at.x, at.y});
}

void PlayerSoundComponent::DescribeFields(engine::assets::ComponentType<PlayerSoundComponent>& type) {
    type.Field("_pushEmitter", &PlayerSoundComponent::_pushEmitter)
        .Field("_footStepsEmitter", &PlayerSoundComponent::_footStepsEmitter)
        .Field("_jump", &PlayerSoundComponent::_jump)
        .Field("_landingSound", &PlayerSoundComponent::_landingSound);
}

void PlayerSoundComponent::HandleAnimationSwitch(CharacterAnimationName animationName) {
    // The base method is replaced, not called, so this override must store the animation itself
    // before the helpers read it.
    _currentAnimation = animationName;
    TryPlaySoundOneShot(_jump, Name::Jump);
    TryPlaySoundOneShot(_landingSound, Name::Landing);
    TryPlaySound(_pushEmitter.Get(), Name::Push);
    TryPlaySound(_footStepsEmitter.Get(), Name::Run);
}

void EnemySoundComponent::DescribeFields(engine::assets::ComponentType<EnemySoundComponent>& type) {
    type.Field("_footStepEmitter", &EnemySoundComponent::_footStepEmitter)
        .Field("_punch", &EnemySoundComponent::_punch);
}

// A switch to Attack stops the footsteps loop and plays the punch once.
void EnemySoundComponent::HandleAnimationSwitch(CharacterAnimationName animationName) {
    _currentAnimation = animationName;
    TryPlaySound(_footStepEmitter.Get(), Name::Run);
    TryPlaySoundOneShot(_punch, Name::Attack);
}

void GooseSoundComponent::DescribeFields(engine::assets::ComponentType<GooseSoundComponent>& type) {
    type.Field("_screamEmitter", &GooseSoundComponent::_screamEmitter)
        .Field("_landingSound", &GooseSoundComponent::_landingSound);
}

// Asks the animator itself instead of reading _currentAnimation, so the scream also ends when the
// state has left Roll and no switch was handled here.
void GooseSoundComponent::OnFrame() {
    engine::audio::AudioEmitter* scream = _screamEmitter.Get();
    const Components::CharacterAnimatorComponent* animator = CharacterAnimator();
    if (scream && scream->IsPlaying() && animator && animator->CurrentAnimationState() != Name::Roll) scream->Stop();
}

void GooseSoundComponent::HandleAnimationSwitch(CharacterAnimationName animationName) {
    _currentAnimation = animationName;
    TryPlaySound(_screamEmitter.Get(), Name::Roll);
    TryPlaySoundOneShot(_landingSound, Name::Landing);
}

} // namespace Tamblor::Code::Runtime::Sound
