#pragma once
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Services/LevelResults/ILevelResultsService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Tamblor::Code::UI::Windows::SelectLevel {

/// One level of the selection: its number, whether it was won and the most stars taken in it. Every
/// level button can be pressed, whatever the player has unlocked.
class SelectLevelButton : public engine::Component, public engine::di::Injectable<SelectLevelButton> {
public:
    void Construct(Infrastructure::Services::LevelResults::ILevelResultsService& levelResults) {
        _levelResults = &levelResults;
    }

    /// Raised with the button's level when it is pressed.
    engine::Event<Infrastructure::Data::SceneID> OnButtonPresed;

    void Init(Infrastructure::Data::SceneID scene);
    /// Shows the level's number (SceneID − 1) and its result.
    void SetInteractable(Infrastructure::Data::SceneID scene);
    void NotifyButtonPresed();

    Infrastructure::Data::SceneID LevelID() const { return _sceneID; }
    engine::ui::Button* SelectButton() const { return _selectButton.Get(); }
    const std::string& Label() const;

    /// Content fields: "_selectButton", "_levelNumberTXT"; optional "_wonMark" (shown once the level was
    /// won) and "_stars" (images lit up to the best star count, the rest shown faint).
    static void DescribeFields(engine::assets::ComponentType<SelectLevelButton>& type);
    void OnDestroyed() override;

private:
    void ShowResult();

    engine::Handle<engine::ui::Button> _selectButton;
    engine::Handle<engine::ui::Text> _levelNumberTXT;
    engine::Handle<engine::Node> _wonMark;
    std::vector<engine::ui::Image*> _stars;
    Infrastructure::Data::SceneID _sceneID = Infrastructure::Data::SceneID::Level01;
    bool _bound = false;
    Infrastructure::Services::LevelResults::ILevelResultsService* _levelResults = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::SelectLevel
