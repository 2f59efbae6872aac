/*
 * Ties each component class to the string the registry knows it by, one call per type, so adding a
 * component takes both its header among the includes and a line in the list; nothing is kept here,
 * and the registry passed in is the only thing written to.
 */
#include "Code/UI/HudComponentTypes.h"

// Registering a type instantiates its injection, which needs every service it receives complete.
#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsSwitch.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Input/PlayerInput.h"
#include "engine/input/InputSystem.h"

#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Components/HandednessLayout.h"
#include "Code/UI/Components/LevelStarsUI.h"
#include "Code/UI/Components/PlayerHUD.h"
#include "Code/UI/Components/SettingSwitch.h"
#include "Code/UI/Components/VolumeSlider.h"
#include "Code/UI/Components/WindowAppear.h"
#include "Code/UI/Windows/PauseMenu/PauseMenuLoader.h"
#include "Code/UI/Windows/PauseMenu/PauseMenuWindow.h"
#include "Code/UI/Windows/Purchase/PurchaseNailPullersWindow.h"
#include "Code/UI/Windows/Purchase/PurchaseNailsWindow.h"
#include "Code/UI/Windows/WinLose/LoseWindow.h"
#include "Code/UI/Windows/WinLose/WinScreenStarAnimator.h"
#include "Code/UI/Windows/WinLose/WinWindow.h"
#include "Code/UI/Windows/Settings/ComfortSettingsView.h"
#include "Code/UI/Windows/Settings/SensitivitySettings.h"
#include "Code/UI/Windows/Settings/SettingsWindow.h"
#include "Code/UI/Windows/Settings/SoundSettingsContainerView.h"
#include "Code/UI/Windows/Settings/AnalyticsSettingView.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::UI {

// Each string is a separate literal that the compiler does not check against the class: renaming a
// class leaves its string as it was, and a misspelt one still compiles.
void RegisterHudComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<Components::PlayerHUD>("PlayerHUD");
    registry.Register<Components::LevelStarsUI>("LevelStarsUI");
    registry.Register<Components::HandednessLayout>("HandednessLayout");
    // SettingSwitch is not Injectable and asks for no service; its label and knob come from the
    // fields it describes.
    registry.Register<Components::SettingSwitch>("SettingSwitch");
    // VolumeSlider receives the sound service through Construct, and its own header only forward
    // declares ISoundService, so the full definition has to come from the includes above.
    registry.Register<Components::VolumeSlider>("VolumeSlider");
    // WindowAppear depends on the includes in the same way, for the accessibility service.
    registry.Register<Components::WindowAppear>("WindowAppear");
    // The strings leave out the namespace, so the classes from Components and those from the
    // Windows namespaces share one flat set of names.
    registry.Register<Windows::PauseMenu::PauseMenuLoader>("PauseMenuLoader");
    registry.Register<Windows::PauseMenu::PauseMenuWindow>("PauseMenuWindow");
    registry.Register<Windows::Settings::SettingsWindow>("SettingsWindow");
    registry.Register<Windows::Settings::SoundSettingsContainerView>("SoundSettingsContainerView");
    registry.Register<Windows::Settings::SensitivitySettings>("SensitivitySettings");
    registry.Register<Windows::Settings::ComfortSettingsView>("ComfortSettingsView");
    registry.Register<Windows::Settings::AnalyticsSettingView>("AnalyticsSettingView");
    registry.Register<Components::BoostersHUD>("BoostersHUD");
    registry.Register<Windows::WinLose::WinWindow>("WinWindow");
    registry.Register<Windows::WinLose::LoseWindow>("LoseWindow");
    registry.Register<Windows::WinLose::WinScreenStarAnimator>("WinScreenStarAnimator");
    registry.Register<Windows::Purchase::PurchaseNailsWindow>("PurchaseNailsWindow");
    registry.Register<Windows::Purchase::PurchaseNailPullersWindow>("PurchaseNailPullersWindow");
}

} // namespace Tamblor::Code::UI
