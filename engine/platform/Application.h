#pragma once
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/platform/FrameClock.h"

#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine::platform {

struct ApplicationSettings {
    std::string title = "Game";
    int width = 1280;
    int height = 720;
    /// No window; SDL runs on its dummy video and audio drivers and frames have a fixed length.
    bool headless = false;
    uint64_t seed = 1;
    /// Quit cleanly after this many frames; 0 runs until quit.
    uint64_t maxFrames = 0;
    /// Frame length of headless runs.
    float fixedFrameSeconds = FixedFrameClock::DEFAULT_STEP;
    /// Windowed runs sleep so they run at most this many frames a second (0: no limit). A renderer that
    /// waits for vertical sync paces frames by itself.
    int frameRateCap = 60;
    /// Quitting raises OnApplicationPause(true) first (unless already paused), as a phone does when an app
    /// leaves the screen, so whatever is saved on pause is also saved on quit.
    bool pauseOnQuit = true;
    /// The screen orientations the window may take on a phone (SDL's orientation hint, e.g.
    /// "LandscapeLeft LandscapeRight"); empty leaves it to the platform.
    std::string orientations;
};

/// The application shell: starts SDL, opens the window (or runs headless), owns the world and runs
/// frames until quit. Each frame: SDL events (each one raised on OnSdlEvent, then handled here), then
/// World::Tick with the frame clock's time. Rendering is a WorldSystem at SystemOrder::Render that draws
/// to Window() and presents in its OnRender; the shell itself draws nothing.
class Application {
public:
    explicit Application(ApplicationSettings settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Starts SDL and the window. False, with the reason in Error(), when that is impossible.
    bool Start();
    const std::string& Error() const { return _error; }

    /// Runs frames until quit and returns the exit code (0).
    int Run();
    /// Runs one frame; false once the application has quit (the frame did not run).
    bool RunFrame();
    /// Asks to quit; the current frame finishes, then the quit notifications are raised.
    void RequestQuit() { _quitRequested = true; }
    bool HasQuit() const { return _quit; }
    bool IsPaused() const { return _paused; }

    World& GetWorld() { return *_world; }
    /// The window, or null when headless.
    SDL_Window* Window() const { return _window; }
    bool IsHeadless() const { return _settings.headless; }
    const ApplicationSettings& Settings() const { return _settings; }
    uint64_t FramesRun() const { return _framesRun; }
    /// Replaces the frame clock (tests, replays).
    void SetFrameClock(std::unique_ptr<FrameClock> clock) { _clock = std::move(clock); }

    /// Every SDL event of the frame, before World::Tick: the input module reads its devices here.
    Event<const SDL_Event&> OnSdlEvent;
    /// True when the application loses the focus or goes to the background; false when it is back.
    /// Raised only on a change.
    Event<bool> OnApplicationPause;
    /// Once, when the application quits, while the world still exists.
    Event<> OnApplicationQuit;

private:
    void HandleEvent(const SDL_Event& e);
    void SetPaused(bool paused);
    void FinishQuit();

    ApplicationSettings _settings;
    std::unique_ptr<World> _world;
    std::unique_ptr<FrameClock> _clock;
    SDL_Window* _window = nullptr;
    std::string _error;
    uint64_t _framesRun = 0;
    bool _started = false;
    bool _sdlStarted = false;
    bool _quitRequested = false;
    bool _quit = false;
    bool _paused = false;
};

} // namespace engine::platform
