/*
 * Drives the program one frame at a time: events are drained, the world is ticked once, and the
 * rest of the frame's time is slept away. Start has to succeed first. A quit is only a flag until
 * RunFrame checks it, after the events and again after the tick, so FinishQuit runs outside both.
 * Focus, background and quit changes all meet in SetPaused, which lets only real changes through.
 */
#include "engine/platform/Application.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine::platform {
namespace {
constexpr Uint32 CORE_SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
// Kept apart from the core set because failing to start these only logs a warning, and headless
// runs leave them out.
constexpr Uint32 DEVICE_SUBSYSTEMS = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
} // namespace

// The seed is read from _settings, not from the moved-from parameter; this relies on _settings
// being declared before _world.
Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)), _world(std::make_unique<World>(_settings.seed)) {
    if (_settings.headless)
        _clock = std::make_unique<FixedFrameClock>(_settings.fixedFrameSeconds);
    else
        _clock = std::make_unique<RealFrameClock>();
}

Application::~Application() {
    // Components and systems (the renderer) may hold SDL objects: they go before the window and SDL.
    _world.reset();
    if (_window) SDL_DestroyWindow(_window);
    // Tests _sdlStarted, not _started: when the window cannot be opened, SDL is running although
    // Start failed.
    if (_sdlStarted) {
        SDL_QuitSubSystem(CORE_SUBSYSTEMS | (_settings.headless ? 0 : DEVICE_SUBSYSTEMS));
        // Subsystems are reference-counted, so SDL shuts down fully only when no other code still
        // holds one.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

bool Application::Start() {
    if (_started) return true;
    if (_settings.headless) {
        // Set before SDL starts, when the driver is chosen; the override priority also beats a
        // driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Asked before the window exists: phones fix the orientation when the window is made.
    if (!_settings.orientations.empty()) SDL_SetHint(SDL_HINT_ORIENTATIONS, _settings.orientations.c_str());
    if (SDL_InitSubSystem(CORE_SUBSYSTEMS) != 0) {
        _error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    _sdlStarted = true;
    if (!_settings.headless) {
        if (SDL_InitSubSystem(DEVICE_SUBSYSTEMS) != 0)
            Log::Warning("No game controllers or haptics: {}", SDL_GetError());
        const int width = _settings.width > 0 ? _settings.width : 1280;
        const int height = _settings.height > 0 ? _settings.height : 720;
        _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            _error = std::string("cannot open a window: ") + SDL_GetError() + " (--headless runs without one)";
            return false;
        }
    }
    _started = true;
    return true;
}

int Application::Run() {
    while (RunFrame()) {
    }
    return 0;
}

// The last frame returns false as well: with maxFrames at 1 the world is ticked once, FinishQuit
// runs, and false comes back.
bool Application::RunFrame() {
    if (_quit) return false;
    ENGINE_ASSERT(_started, "Application::Start must succeed before frames run");
    if (!_started) return false;
    const uint64_t frameStart = SDL_GetPerformanceCounter();

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        OnSdlEvent.Raise(e);
        HandleEvent(e);
    }
    // A quit asked for during the events or between frames ends here, without a tick or a counted
    // frame.
    if (_quitRequested) {
        FinishQuit();
        return false;
    }

    _world->Tick(_clock->NextFrameSeconds());
    ++_framesRun;
    if (_world->QuitRequested()) _quitRequested = true;
    if (_settings.maxFrames > 0 && _framesRun >= _settings.maxFrames) _quitRequested = true;
    if (_quitRequested) {
        FinishQuit();
        return false;
    }

    if (!_settings.headless && _settings.frameRateCap > 0) {
        const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
        const double budget = 1.0 / _settings.frameRateCap;
        // SDL_Delay takes whole milliseconds: at a cap of 60 the budget is about 16.67 ms, so
        // after 10 ms of work it sleeps 6.
        if (elapsed < budget) SDL_Delay(static_cast<Uint32>((budget - elapsed) * 1000.0));
    }
    return true;
}

void Application::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        RequestQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // Minimizing can send both events; SetPaused drops the second.
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            RequestQuit();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void Application::SetPaused(bool paused) {
    if (paused == _paused) return;
    // Changed before the notifications, so handlers see the new state and a nested call with the
    // same value stops above.
    _paused = paused;
    OnApplicationPause.Raise(paused);
    if (_world) _world->NotifyApplicationPause(paused);
}

void Application::FinishQuit() {
    if (_quit) return;
    // Set first, so a handler that calls RunFrame gets false and the notifications cannot run
    // twice.
    _quit = true;
    if (_settings.pauseOnQuit) SetPaused(true);
    OnApplicationQuit.Raise();
}

} // namespace engine::platform
