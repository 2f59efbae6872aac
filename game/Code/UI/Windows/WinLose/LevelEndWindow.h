#pragma once
#include "Code/Windows/WindowBase.h"

namespace engine::di {
class Container;
}

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
namespace Tamblor::Code::Infrastructure::StateMachine {
class IGameStateMachine;
}
namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {
class ISaveLoadService;
}

namespace Tamblor::Code::UI::Windows::WinLose {

/// Base of the win and lose windows: restart, exit, a joke line, and Continue to the next level (or a
/// random one after the last level and in random-level mode).
class LevelEndWindow : public Code::Windows::WindowBase {
public:
    static constexpr int32_t LEVEL_ID_OFFSET = -1;
    static constexpr int32_t MAX_LEVEL_ID = 21;
    /// Lowest SceneID a random continue draws (Level02).
    static constexpr int32_t MIN_RANDOM_LEVEL_ID = 3;

    void Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                   Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService,
                   Infrastructure::Services::SaveLoadService::ISaveLoadService& saveLoadService);

    /// Content fields of the end windows: "_restartButton", "_exitButton", "_jokeText", "_jokeMassenge".
    template <class T> static void DescribeFields(engine::assets::ComponentType<T>& type) {
        WindowBase::DescribeFields(type);
        type.Field("_restartButton",
                   static_cast<engine::Handle<engine::ui::Button> T::*>(&LevelEndWindow::_restartButton))
            .Field("_exitButton", static_cast<engine::Handle<engine::ui::Button> T::*>(&LevelEndWindow::_exitButton))
            .Field("_jokeText", static_cast<engine::ui::Text * T::*>(&LevelEndWindow::_jokeText))
            .Field("_jokeMassenge", static_cast<std::vector<std::string> T::*>(&LevelEndWindow::_jokeMassenge));
    }

    void SubscribeUpdates() override;
    void Cleanup() override;
    void RestartGame();
    void ExitGame();
    /// Counts the level, enters the next one (see NextLevel) and saves it as the level to boot into.
    virtual void Continue();
    /// The SceneID Continue loads after the active scene.
    int32_t NextLevel();
    /// A random joke line (empty when the template has none).
    std::string GetJokeText();

protected:
    void InjectFrom(engine::di::Container& container) override;
    void SetJoke();

    engine::Handle<engine::ui::Button> _restartButton;
    engine::Handle<engine::ui::Button> _exitButton;
    engine::ui::Text* _jokeText = nullptr;
    std::vector<std::string> _jokeMassenge;
    Infrastructure::StateMachine::IGameStateMachine* _gameStateMachine = nullptr;
    Infrastructure::Services::SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    Infrastructure::Services::SaveLoadService::ISaveLoadService* _saveLoadService = nullptr;

private:
    bool _continued = false;
};

} // namespace Tamblor::Code::UI::Windows::WinLose
