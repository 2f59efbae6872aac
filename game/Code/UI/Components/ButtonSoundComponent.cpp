/*
 * Turns clicks on a control and pointer entries into one-shot sounds, both sent through Play to
 * the injected sound service.
 */
#include "Code/UI/Components/ButtonSoundComponent.h"

#include "engine/audio/EventReferenceField.h"

namespace Tamblor::Code::UI::Components {

void ButtonSoundComponent::Construct(Infrastructure::Services::Sound::ISoundService& soundService) {
    _soundService = &soundService;
}

void ButtonSoundComponent::DescribeFields(engine::assets::ComponentType<ButtonSoundComponent>& type) {
    type.Field("_clickReference", &ButtonSoundComponent::_clickReference)
        .Field("_hoverReference", &ButtonSoundComponent::_hoverReference);
}

void ButtonSoundComponent::OnPointerClick(const engine::ui::PointerEvent&) { Play(_clickReference); }

void ButtonSoundComponent::OnPointerEnter(const engine::ui::PointerEvent&) { Play(_hoverReference); }

void ButtonSoundComponent::Play(const engine::audio::EventReference& reference) {
    // Before Construct has run there is no service, and the control stays silent.
    if (!_soundService) return;
    // Read on each call, so a control that has moved sounds from its new place; z is dropped.
    const engine::Vec3 at = GetNode().Position();
    _soundService->PlayOneShot(reference, {at.x, at.y});
}

} // namespace Tamblor::Code::UI::Components
