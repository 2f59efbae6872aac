#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
namespace Tamblor::Code::Infrastructure::Services::StaticData {
class IStaticDataService;
}

namespace Tamblor::Code::UI::Windows::Settings {

/// The wheel sensitivity: how far beyond its image the rotation wheel catches a touch. The value lives
/// in the balance data in memory only, so it lasts until the game is restarted.
class SensitivitySettings final : public engine::Component {
public:
    static void DescribeFields(engine::assets::ComponentType<SensitivitySettings>& type) {
        type.Field("_levelUIRaycastSlider", &SensitivitySettings::_levelUIRaycastSlider)
            .Field("_levelUIRaycastText", &SensitivitySettings::_levelUIRaycastText);
    }

    void Init(Infrastructure::Services::StaticData::IStaticDataService& staticData);
    void InitSlider();
    void UpdateRaycastPadding(float value);
    void OnDestroyed() override;

    engine::ui::Slider* Slider() const { return _levelUIRaycastSlider.Get(); }

private:
    void ShowValue();

    engine::Handle<engine::ui::Slider> _levelUIRaycastSlider;
    engine::ui::Text* _levelUIRaycastText = nullptr;
    Infrastructure::Services::StaticData::IStaticDataService* _staticData = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Settings
