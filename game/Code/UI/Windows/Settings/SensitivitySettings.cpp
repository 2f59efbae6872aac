/*
 * Links a slider to the rotation wheel's touch padding in the balance data. Init stores the
 * service, subscribes and loads the current padding into the slider; each later change refreshes
 * the text and writes the balance back. The subscription ends in OnDestroyed, not in the window's
 * Cleanup.
 */
#include "Code/UI/Windows/Settings/SensitivitySettings.h"

#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <sstream>

namespace Tamblor::Code::UI::Windows::Settings {

void SensitivitySettings::Init(Infrastructure::Services::StaticData::IStaticDataService& staticData) {
    // Stored first, because InitSlider and UpdateRaycastPadding both need it.
    _staticData = &staticData;
    if (auto* slider = _levelUIRaycastSlider.Get())
        slider->OnValueChanged.Subscribe(this, &SensitivitySettings::UpdateRaycastPadding);
    InitSlider();
}

void SensitivitySettings::OnDestroyed() {
    if (auto* slider = _levelUIRaycastSlider.Get())
        slider->OnValueChanged.Unsubscribe(this, &SensitivitySettings::UpdateRaycastPadding);
}

void SensitivitySettings::InitSlider() {
    auto* slider = _levelUIRaycastSlider.Get();
    if (!slider || !_staticData) return;
    slider->SetValue(static_cast<float>(_staticData->GetBalanceStaticData().RotatorRaycastPadding()));
    // Called directly, so the text is filled in whether or not SetValue raises OnValueChanged.
    ShowValue();
}

void SensitivitySettings::ShowValue() {
    auto* slider = _levelUIRaycastSlider.Get();
    if (!slider || !_levelUIRaycastText) return;
    std::ostringstream text;
    // The stream's default format drops trailing zeros: 12.0 reads "12" and 12.5 reads "12.5".
    text << slider->Value();
    _levelUIRaycastText->text = text.str();
}

void SensitivitySettings::UpdateRaycastPadding(float value) {
    ShowValue();
    if (!_staticData) return;
    // The whole balance is copied, changed in one value and handed back, so its other values go
    // back as they were read.
    Infrastructure::StaticData::BalanceStaticData balance = _staticData->GetBalanceStaticData();
    // Truncated toward zero; a value beyond 32 bits (a template with an absurd range) is held at the edge.
    constexpr float LIMIT = 2.0e9f;
    // 12.7 is stored as 12 and -3.9 as -3. The clamp must come before the cast, since converting a
    // float outside the int32_t range is undefined behaviour.
    balance.SetRaycast(static_cast<int32_t>(std::trunc(std::fmax(-LIMIT, std::fmin(LIMIT, value)))));
    _staticData->SetNewBalanceData(balance);
}

} // namespace Tamblor::Code::UI::Windows::Settings
