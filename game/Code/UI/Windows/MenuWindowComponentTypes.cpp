/*
 * Ties ten menu-side component classes to the names they are registered under. The whole job is
 * one call with the registry; no state is kept here, and each class is registered on its own line.
 */
#include "Code/UI/Windows/MenuWindowComponentTypes.h"

// The window base injects these four; its injection is instantiated here.
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "Code/UI/Windows/About/AboutWindow.h"
#include "Code/UI/Windows/Comics/AnimationFrame.h"
#include "Code/UI/Windows/Comics/ComicsWindow.h"
#include "Code/UI/Windows/Comics/Page.h"
#include "Code/UI/Windows/Comics/PageItem.h"
#include "Code/UI/Windows/MainMenu/MainMenuWindow.h"
#include "Code/UI/Windows/MainMenu/Tutorial/TutorialWindow.h"
#include "Code/UI/Windows/SelectLevel/BlueprintButton.h"
#include "Code/UI/Windows/SelectLevel/SelectLevelButton.h"
#include "Code/UI/Windows/SelectLevel/SelectLevelWindow.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tamblor::Code::UI::Windows {

void RegisterMenuWindowComponents(engine::assets::ComponentRegistry& registry) {
    // The names are plain strings, not derived from the classes: renaming a class leaves its
    // string as it is, and content that uses a name depends on that string.
    registry.Register<MainMenu::MainMenuWindow>("MainMenuWindow");
    // The class adds nothing to the window base, but its own entry lets a tutorial card be told
    // from other windows.
    registry.Register<MainMenu::Tutorial::TutorialWindow>("TutorialWindow");
    registry.Register<SelectLevel::SelectLevelWindow>("SelectLevelWindow");
    registry.Register<SelectLevel::SelectLevelButton>("SelectLevelButton");
    registry.Register<SelectLevel::BlueprintButton>("BlueprintButton");
    registry.Register<About::AboutWindow>("AboutWindow");
    // The comics classes are split over two namespaces: the window, PageItem and AnimationFrame
    // are in SelectLevel, Page is in Comics.
    registry.Register<SelectLevel::ComicsWindow>("ComicsWindow");
    registry.Register<Comics::Page>("Page");
    registry.Register<SelectLevel::PageItem>("PageItem");
    registry.Register<SelectLevel::AnimationFrame>("AnimationFrame");
}

} // namespace Tamblor::Code::UI::Windows
