/*
 * Decides what feeds the world's input system. A replay takes the place of live events:
 * ConnectInput adds a system that plays the recording and returns before anything subscribes to
 * the application. Otherwise SDL events are queued as they arrive, after being recorded if a
 * record path was given.
 */
#include "AppInput.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"

bool LoadReplay(const std::string& path, std::vector<engine::input::RecordedEvent>& events, std::string& error) {
    auto loaded = engine::input::InputRecordingFormat::Load(path, error);
    if (!loaded) return false;
    events = std::move(*loaded);
    return true;
}

bool ConnectInput(engine::platform::Application& app, const std::string& recordPath,
                  std::vector<engine::input::RecordedEvent>* replay, AppInput& out, std::string& error) {
    engine::World& world = app.GetWorld();
    auto* input = world.GetSystem<engine::input::InputSystem>();
    if (!input) {
        error = "the world has no input system";
        return false;
    }
    // A replay wins over a record path: with both given, no recorder is made.
    if (replay) {
        out.replay =
            &world.AddSystem<engine::input::InputReplay>(engine::input::InputReplay::ORDER, *input, std::move(*replay));
        return true;
    }
    if (!recordPath.empty()) {
        out.recorder = std::make_unique<engine::input::InputRecorder>(world, recordPath);
        if (!out.recorder->IsOpen()) {
            error = recordPath + ": cannot be written";
            return false;
        }
    }
    // The handler keeps this raw pointer, so the recorder owned by out must live as long as events
    // can arrive. Null means nothing is recorded.
    auto* recorder = out.recorder.get();
    app.OnSdlEvent.Subscribe(input, [input, recorder](const SDL_Event& e) {
        if (recorder) recorder->Record(e);
        input->Queue(e);
    });
    return true;
}
