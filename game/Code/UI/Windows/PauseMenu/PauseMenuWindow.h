#pragma once
#include "Code/Windows/WindowBase.h"

#include "engine/core/Event.h"
namespace engine::di {
class Container;
}

namespace Tamblor::Code::Infrastructure::StateMachine {
class IGameStateMachine;
}

namespace Tamblor::Code::UI::Windows::PauseMenu {

/// The pause window: restart (no attempt counted), exit to the main menu, and resume. Resume is handed
/// to the pause controller, which unfreezes the level the way the pause key does.
class PauseMenuWindow final : public Code::Windows::WindowBase {
public:
    void Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine) {
        _gameStateMachine = &gameStateMachine;
    }

    static void DescribeFields(engine::assets::ComponentType<PauseMenuWindow>& type);

    /// Raised by the resume button.
    engine::Event<> OnResumePressed;

    void SubscribeUpdates() override;
    void Cleanup() override;
    void Restart();
    void Exit();

protected:
    void InjectFrom(engine::di::Container& container) override;

private:
    void Resume();

    engine::Handle<engine::ui::Button> _restartButton;
    engine::Handle<engine::ui::Button> _exitButton;
    engine::Handle<engine::ui::Button> _resumeButton;
    Infrastructure::StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
};

} // namespace Tamblor::Code::UI::Windows::PauseMenu
