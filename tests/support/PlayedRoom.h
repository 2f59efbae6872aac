#pragma once
// The real game on a copy of the content, playing one room through the level-loading state as a
// continue would, with synthetic keys and touches for the test to press.
#include "game/Level/LevelFixture.h"

#include "Code/Infrastructure/StateMachine/GameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"

#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"

#include <memory>
#include <string>

namespace testing_support {

class PlayedRoom : public leveltest::LevelFixture {
protected:
    /// Boots the game and plays the level `name` (its map already in the content) until the game loop runs.
    void PlayLevel(const std::string& name) {
        Start();
        if (HasFatalFailure()) return;
        RunFrames(1); // the boot asks for the saved level; this request replaces it
        game->StartLevel(name);
        for (int i = 0; i < 600 && !Playing(); ++i) RunFrames(1);
        ASSERT_TRUE(Playing());
        ASSERT_EQ(world.ActiveScene().Name(), name);
    }
    void TearDown() override { _input.reset(); }

    bool Playing() {
        namespace StateMachine = Tamblor::Code::Infrastructure::StateMachine;
        auto& machine = static_cast<StateMachine::GameStateMachine&>(
            game->ProjectContainer().Resolve<StateMachine::IGameStateMachine>());
        return dynamic_cast<StateMachine::States::GameLoopState*>(machine.ActiveState()) != nullptr;
    }
    /// Keys and touches, fed to the game's input system.
    engine::input::SyntheticInput& Input() {
        if (!_input)
            _input = std::make_unique<engine::input::SyntheticInput>(*world.GetSystem<engine::input::InputSystem>());
        return *_input;
    }
    /// Frames until the condition holds, at most `limit`; true if it held.
    template <class F> bool Until(F condition, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }

private:
    std::unique_ptr<engine::input::SyntheticInput> _input;
};

} // namespace testing_support
