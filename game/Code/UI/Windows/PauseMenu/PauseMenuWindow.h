#pragma once
#include "Code/Windows/WindowBase.h"

#include "Code/Runtime/Systems/Hints/SolutionMoves.h"

#include "engine/core/Event.h"

#include <optional>
#include <vector>

namespace engine::ui {
class Text;
class Button;
} // namespace engine::ui
namespace engine::di {
class Container;
}
namespace engine::assets {
class ContentRoot;
}
namespace Tamblor::Code::Infrastructure::Services::ProjectData {
class IProjectDataService;
}
namespace Tamblor::Code::Infrastructure::Services::SceneContext {
class ISceneContextService;
}
namespace Tamblor::Code::Infrastructure::Services::StaticData {
class IStaticDataService;
}
namespace Tamblor::Code::Infrastructure::Services::Accessibility {
class IAccessibilityService;
}

namespace Tamblor::Code::Infrastructure::StateMachine {
class IGameStateMachine;
}

namespace Tamblor::Code::UI::Windows::PauseMenu {

/// The pause window: restart (no attempt counted), exit to the main menu, and resume. Resume is handed
/// to the pause controller, which unfreezes the level the way the pause key does. The hint button sells
/// the next move of the level's recorded solution: an arrow over the wheel or a marker on the crate.
class PauseMenuWindow final : public Code::Windows::WindowBase {
public:
    void Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine) {
        _gameStateMachine = &gameStateMachine;
    }
    void ConstructHint(Infrastructure::Services::ProjectData::IProjectDataService& projectData,
                       Infrastructure::Services::StaticData::IStaticDataService& staticData,
                       Infrastructure::Services::SceneContext::ISceneContextService& sceneContext,
                       engine::assets::ContentRoot& content,
                       Infrastructure::Services::Accessibility::IAccessibilityService& accessibility);

    static void DescribeFields(engine::assets::ComponentType<PauseMenuWindow>& type);

    /// Raised by the resume button.
    engine::Event<> OnResumePressed;

    void SubscribeUpdates() override;
    void Cleanup() override;
    void Restart();
    void Exit();
    /// Pays the hint's price and shows the next move; does nothing the player cannot use (no solution,
    /// off the solution's path, too few coins), and then takes no coins.
    void ShowHint();
    /// The move the hint would show now, if any.
    std::optional<Runtime::Systems::Hints::SolutionMove> NextHintMove() const;

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    void PlaceMarkerOverPuller();
    void Resume();

    engine::Handle<engine::ui::Button> _restartButton;
    engine::Handle<engine::ui::Button> _exitButton;
    engine::Handle<engine::ui::Button> _resumeButton;
    engine::Handle<engine::ui::Button> _hintButton;
    engine::Handle<engine::ui::Text> _hintLabel;
    engine::Handle<engine::Node> _panel;
    engine::Handle<engine::Node> _hintView;
    engine::Handle<engine::ui::Text> _hintCaption;
    engine::Handle<engine::Node> _hintArrowClockwise;
    engine::Handle<engine::Node> _hintArrowCounterClockwise;
    engine::Handle<engine::Node> _hintMarker;
    engine::Handle<engine::ui::Button> _hintResumeButton;
    void RefreshHintButton();
    int32_t HintCost() const;
    Infrastructure::Services::ProjectData::IProjectDataService* _projectData = nullptr;
    Infrastructure::Services::StaticData::IStaticDataService* _staticData = nullptr;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContext = nullptr;
    Infrastructure::Services::Accessibility::IAccessibilityService* _accessibility = nullptr;
    std::vector<Runtime::Systems::Hints::SolutionMove> _solution;
    Infrastructure::StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::PauseMenu
