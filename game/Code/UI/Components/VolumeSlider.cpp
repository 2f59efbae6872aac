/*
 * Passes one channel's volume between a slider and the sound service. The stored volume is written
 * into the slider at creation, and later slider changes go to the service through UpdateVolume.
 * Construct has to run before OnCreated, or the slider is left unbound.
 */
#include "Code/UI/Components/VolumeSlider.h"

#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include "engine/ui/Slider.h"

namespace Tamblor::Code::UI::Components {

using Infrastructure::Services::Sound::VolumeType;

void VolumeSlider::DescribeFields(engine::assets::ComponentType<VolumeSlider>& type) {
    type.Field("_volumeType", &VolumeSlider::_volumeType,
               {{"Master", VolumeType::Master},
                {"Music_Channel", VolumeType::Music_Channel},
                {"Ambience", VolumeType::Ambience},
                {"SFX", VolumeType::SFX}});
}

void VolumeSlider::OnCreated() {
    _slider = GetComponent<engine::ui::Slider>();
    engine::ui::Slider* slider = _slider.Get();
    if (!slider || !_soundService) return;
    // Bound first, so a saved value that differs from the template's goes through UpdateVolume once.
    slider->OnValueChanged.Subscribe(this, &VolumeSlider::UpdateVolume);
    slider->SetValue(_soundService->GetVolume(_volumeType));
}

void VolumeSlider::OnDestroyed() {
    // The slider may go before this component; the handle then gives null and there is nothing to
    // unsubscribe from.
    if (engine::ui::Slider* slider = _slider.Get())
        slider->OnValueChanged.Unsubscribe(this, &VolumeSlider::UpdateVolume);
}

void VolumeSlider::UpdateVolume(float value) {
    if (_soundService) _soundService->UpdateVolume(_volumeType, value);
}

} // namespace Tamblor::Code::UI::Components
