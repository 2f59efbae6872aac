#pragma once
// A recorded run played into the real game from an empty store, started at a level as
// `tamblor --level LevelNN --replay FILE` starts it, on the headless game's 1920 x 1080 camera and canvas.
#include "support/GameHarness.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

#include "engine/input/InputRecording.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <string>

namespace testing_support {

struct RecordedRun {
    engine::render::NullRenderer renderer{1920, 1080}; // before the game: the world draws with it to the end
    GameHarness game;

    RecordedRun() { game.world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer); }

    /// Plays `recording` (a path) from the start of `level` until the level is won or 600 frames after
    /// its last event; true when won. `error` says why a recording could not be read or the game not start.
    bool PlayUntilWon(const std::string& level, const std::string& recording, std::string& error) {
        auto events = engine::input::InputRecordingFormat::Load(recording, error);
        if (!events || events->empty()) {
            if (error.empty()) error = recording + " has no events";
            return false;
        }
        const uint64_t lastFrame = events->back().frame;
        game.Game().SetStartLevel(level);
        if (!game.Start()) {
            error = "the game did not start";
            return false;
        }
        game.world.AddSystem<engine::input::InputReplay>(
            engine::input::InputReplay::ORDER, *game.world.GetSystem<engine::input::InputSystem>(), std::move(*events));
        game.Until([&] { return Won() || game.world.GetTime().FrameCount() > lastFrame + 600; },
                   static_cast<int>(lastFrame) + 700);
        return Won();
    }

    bool Won() {
        auto& context = game.Resolve<Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService>();
        return context.WinLoseTracker() && context.WinLoseTracker()->WinCount() > 0;
    }
};

} // namespace testing_support
