/*
 * Groups the four volume sliders so that the window and other callers can reach them through one
 * component. The sliders are content fields named in DescribeFields; the sound service is lent by
 * SettingsWindow between Init and Cleanup. No volume is read or changed here, so a change in how a
 * slider acts belongs elsewhere.
 */
#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
namespace Tamblor::Code::Infrastructure::Services::Sound {
class ISoundService;
}

namespace Tamblor::Code::UI::Windows::Settings {

/// The volume section of the settings window. Each of its four sliders works through the VolumeSlider
/// on its node; the section only holds them and the sound service the window hands over.
class SoundSettingsContainerView final : public engine::Component {
public:
    static void DescribeFields(engine::assets::ComponentType<SoundSettingsContainerView>& type) {
        type.Field("_masterVolumeSlider", &SoundSettingsContainerView::_masterVolumeSlider)
            .Field("_musicVolumeSlider", &SoundSettingsContainerView::_musicVolumeSlider)
            .Field("_ambienceVolumeSlider", &SoundSettingsContainerView::_ambienceVolumeSlider)
            .Field("_sfxVolumeSlider", &SoundSettingsContainerView::_sfxVolumeSlider);
    }

    // Takes a pointer and accepts null: SettingsWindow passes on what SoundService() returns
    // without testing it.
    void Init(Infrastructure::Services::Sound::ISoundService* soundService) { _soundService = soundService; }
    // Drops only the borrowed service; the slider handles stay as they are.
    void Cleanup() { _soundService = nullptr; }

    // This getter and the three below return what the handle's Get() yields, so test the result
    // for null before using it.
    engine::ui::Slider* MasterVolumeSlider() const { return _masterVolumeSlider.Get(); }
    engine::ui::Slider* MusicVolumeSlider() const { return _musicVolumeSlider.Get(); }
    engine::ui::Slider* AmbienceVolumeSlider() const { return _ambienceVolumeSlider.Get(); }
    engine::ui::Slider* SfxVolumeSlider() const { return _sfxVolumeSlider.Get(); }

private:
    engine::Handle<engine::ui::Slider> _masterVolumeSlider;
    engine::Handle<engine::ui::Slider> _musicVolumeSlider;
    engine::Handle<engine::ui::Slider> _ambienceVolumeSlider;
    engine::Handle<engine::ui::Slider> _sfxVolumeSlider;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Settings
