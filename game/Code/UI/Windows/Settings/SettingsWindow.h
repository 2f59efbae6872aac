#pragma once
#include "Code/Windows/WindowBase.h"

namespace engine::di {
class Container;
}

namespace Tamblor::Code::Infrastructure::StateMachine::States {
class LoadLevelState;
}
namespace Tamblor::Code::Infrastructure::Services::Accessibility {
class IAccessibilityService;
}

namespace Tamblor::Code::UI::Windows::Settings {

class SoundSettingsContainerView;
class SensitivitySettings;
class ComfortSettingsView;

/// Volumes (saved at once in the player's settings), the wheel sensitivity (in memory, applied to the
/// running level when the window goes) and the comfort switches (saved under their own key).
class SettingsWindow final : public Code::Windows::WindowBase {
public:
    void Constructor(Infrastructure::StateMachine::States::LoadLevelState& loadLevelState,
                     Infrastructure::Services::Accessibility::IAccessibilityService& accessibility) {
        _loadLevelState = &loadLevelState;
        _accessibility = &accessibility;
    }

    static void DescribeFields(engine::assets::ComponentType<SettingsWindow>& type);

    void Initialize() override;
    void Cleanup() override;

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    SoundSettingsContainerView* _soundSettingsContainer = nullptr;
    SensitivitySettings* _sensitivitySettings = nullptr;
    ComfortSettingsView* _comfortSettings = nullptr;
    Infrastructure::StateMachine::States::LoadLevelState* _loadLevelState = nullptr;
    Infrastructure::Services::Accessibility::IAccessibilityService* _accessibility = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::Settings
