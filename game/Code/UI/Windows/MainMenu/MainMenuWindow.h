#pragma once
#include "Code/Windows/WindowBase.h"

namespace Tamblor::Input {
class PlayerInput;
}
namespace Tamblor::Code::Infrastructure {
namespace StateMachine {
class IGameStateMachine;
}
namespace Services::UIFactory {
class IUIFactory;
}
} // namespace Tamblor::Code::Infrastructure

namespace Tamblor::Code::UI::Windows::SelectLevel {
class BlueprintButton;
}

namespace Tamblor::Code::UI::Windows::MainMenu {

/// The menu scene's window: play (the level selection once a level was won, else Level01), the intro
/// story, exit. The back key (Escape) closes the window on top of it, or asks before quitting.
class MainMenuWindow : public Code::Windows::WindowBase {
public:
    void Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                   Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                   Infrastructure::Services::UIFactory::IUIFactory& uiFactory, Input::PlayerInput& playerInput);

    void SubscribeUpdates() override;
    void Cleanup() override;

    void PlayOrSelectLevel();
    /// Quits the application.
    void Exit();
    /// Opens the intro story with its music.
    void OpenStory();
    /// The back key: closes the topmost other window, or shows / hides the quit question.
    void Back();
    void ShowQuitQuestion(bool shown);
    bool IsAskingToQuit() const;

    /// Content fields: "_playButton", "_exitButton"; optional "_storyButton", "_quitQuestion" (a node,
    /// hidden at first) with "_quitYesButton" and "_quitNoButton", and "_howToSheet" (the swap that rolls
    /// an open how-to sheet up again, which the back key uses too); and the base's.
    static void DescribeFields(engine::assets::ComponentType<MainMenuWindow>& type);

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    void KeepPlaying() { ShowQuitQuestion(false); }

    engine::Handle<engine::ui::Button> _playButton;
    engine::Handle<engine::ui::Button> _exitButton;
    engine::Handle<engine::ui::Button> _storyButton;
    engine::Handle<engine::Node> _quitQuestion;
    engine::Handle<engine::ui::Button> _quitYesButton;
    engine::Handle<engine::ui::Button> _quitNoButton;
    SelectLevel::BlueprintButton* _howToSheet = nullptr;
    Infrastructure::Services::SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    Infrastructure::StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
    Infrastructure::Services::UIFactory::IUIFactory* _uiFactory = nullptr;
    Input::PlayerInput* _playerInput = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::MainMenu
