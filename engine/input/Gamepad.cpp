/*
 * Keeps one pad's latest axis and button readings and answers queries from them. Apply stores
 * readings from events and reports whether anything changed; the dead zone and the y flip are
 * applied only when a stick is read, so the stored axes stay unshaped.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>

namespace engine::input {

Gamepad::~Gamepad() {
    if (_controller) SDL_GameControllerClose(_controller);
}

Vec2 Gamepad::Stick(int index) const {
    int ax = index == 0 ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    int ay = index == 0 ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY;
    Vec2 raw{Axis(ax), -Axis(ay)}; // SDL's y axis points down
    float len = raw.Length();
    if (len < STICK_DEADZONE_MIN) return {};
    // Stretches the live range to 0..1 so movement starts from zero at the dead zone's edge: a
    // length of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5. The return above also keeps len from
    // being zero in the division.
    float scaled = std::min(1.0f, (len - STICK_DEADZONE_MIN) / (STICK_DEADZONE_MAX - STICK_DEADZONE_MIN));
    return raw * (scaled / len);
}

float Gamepad::Trigger(int index) const {
    return std::clamp(Axis(index == 0 ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.0f,
                      1.0f);
}

Vec2 Gamepad::Dpad() const {
    Vec2 v{float(_buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT]) - float(_buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT]),
           float(_buttons[SDL_CONTROLLER_BUTTON_DPAD_UP]) - float(_buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN])};
    return v.Normalized();
}

bool Gamepad::Apply(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        if (e.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return false;
        // SDL axes run from -32768 to 32767, so the lowest reading falls just below -1 without the
        // clamp.
        float v = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        if (_axes[e.caxis.axis] == v) return false;
        _axes[e.caxis.axis] = v;
        return true;
    }
    if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
        if (e.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) return false;
        bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (_buttons[e.cbutton.button] == down) return false;
        _buttons[e.cbutton.button] = down;
        return true;
    }
    return false;
}

bool Gamepad::ReleaseAll() {
    // Must be worked out before the fills erase the state.
    bool any = std::any_of(_buttons.begin(), _buttons.end(), [](bool b) { return b; }) ||
               std::any_of(_axes.begin(), _axes.end(), [](float a) { return a != 0; });
    _axes.fill(0);
    _buttons.fill(false);
    return any;
}

} // namespace engine::input
