#pragma once
#include "Code/Infrastructure/Services/Sound/VolumeType.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

namespace engine::ui {
class Slider;
}
namespace Tamblor::Code::Infrastructure::Services::Sound {
class ISoundService;
}

namespace Tamblor::Code::UI::Components {

/// Ties the slider on its node to one volume channel: it opens at the saved volume and every change
/// sets the bus and is saved at once.
class VolumeSlider final : public engine::Component, public engine::di::Injectable<VolumeSlider> {
public:
    void Construct(Infrastructure::Services::Sound::ISoundService& soundService) { _soundService = &soundService; }

    /// Content fields: "_volumeType" (Master, Music_Channel, Ambience or SFX).
    static void DescribeFields(engine::assets::ComponentType<VolumeSlider>& type);

    void UpdateVolume(float value);
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Infrastructure::Services::Sound::VolumeType _volumeType = Infrastructure::Services::Sound::VolumeType::Master;
    engine::Handle<engine::ui::Slider> _slider;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
};

} // namespace Tamblor::Code::UI::Components
