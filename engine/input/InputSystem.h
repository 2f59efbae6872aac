#pragma once
#include "engine/core/WorldSystem.h"
#include "engine/input/ControlPath.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PointerState.h"
#include "engine/input/ScreenMapping.h"
#include "engine/input/Touchscreen.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine::input {

class InputActionAsset;

/// Devices and action maps. Real and synthetic input take the same road: SDL events are queued
/// (by the app shell, a test or a replay) and applied at the start of the next frame, one by one,
/// each followed by an update of every enabled action.
class InputSystem final : public WorldSystem {
public:
    /// Events beyond this many per frame are dropped (a stalled frame loop must not grow without bound).
    static constexpr size_t MAX_QUEUED_EVENTS = 8192;

    InputSystem() = default;
    ~InputSystem() override;

    /// Queues an event for the next frame.
    void Queue(const SDL_Event& event);
    /// Applies every queued event now (the frame loop does this in OnBeginFrame).
    void ProcessQueued();
    void OnBeginFrame() override { ProcessQueued(); }

    /// Window size in pixels and pixels per window point (high-DPI screens); mouse and touch use it.
    /// A window size-changed event updates the size.
    void SetScreen(const ScreenMapping& screen) { _screen = screen; }
    const ScreenMapping& Screen() const { return _screen; }

    const Keyboard& GetKeyboard() const { return _keyboard; }
    const Mouse& GetMouse() const { return _mouse; }
    const Touchscreen& GetTouchscreen() const { return _touchscreen; }
    /// The pad used or connected last; null when none is connected.
    const Gamepad* CurrentGamepad() const { return _currentGamepad; }
    size_t GamepadCount() const { return _gamepads.size(); }

    const PointerState& PrimaryPointer() const { return _pointer; }
    /// The primary pointer's changes during the last ProcessQueued, in order.
    const std::vector<PointerSample>& PointerSamples() const { return _samples; }

    /// The current state of a control.
    ControlValue Read(const ControlRef& control) const;

private:
    friend class InputActionAsset;
    void Register(InputActionAsset& asset) { _assets.push_back(&asset); }
    void Unregister(InputActionAsset& asset);
    void Apply(const SDL_Event& e);
    void UpdateActions();
    Gamepad* FindGamepad(SDL_JoystickID id);
    void AddGamepad(int deviceIndexOrId);
    void RemoveGamepad(SDL_JoystickID id);
    void PointerSampleFromTouch(bool wasDown);
    void PointerSampleFromMouse(const SDL_Event& e);
    void AddSample(PointerSample::Kind kind, Vec2 position, bool isTouch);

    ScreenMapping _screen;
    Keyboard _keyboard;
    Mouse _mouse;
    Touchscreen _touchscreen;
    std::vector<std::unique_ptr<Gamepad>> _gamepads;
    Gamepad* _currentGamepad = nullptr;
    PointerState _pointer;
    std::vector<PointerSample> _samples;
    std::vector<SDL_Event> _queue;
    bool _overflowLogged = false;
    std::vector<InputActionAsset*> _assets;
};

} // namespace engine::input
