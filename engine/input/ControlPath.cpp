/*
 * Translates textual control paths such as "<Keyboard>/space" into a ControlRef of device kind,
 * control kind and index. ParseControlPath lowercases the whole path, splits it into device and
 * control, and picks the lookup by device: keys become SDL scancodes, gamepad controls go through
 * their own helper, and mouse and pointer names are matched in place. The helpers compare against
 * lowercase literals, so they rely on that first step. A path that is malformed or names something
 * unknown ends as a default ControlRef, not as an error.
 */
#include "engine/input/ControlPath.h"

#include "engine/assets/TextNumbers.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace engine::input {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Expects a lowercase name and tries letters, digits and function keys before the table; a lone
// "f" is therefore the letter key. Letters are computed by offset, as SDL numbers A to Z
// consecutively: "c" gives SDL_SCANCODE_A + 2.
SDL_Scancode KeyScancode(const std::string& name) {
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return SDL_Scancode(SDL_SCANCODE_A + (name[0] - 'a'));
    // Both "digit7" and "7" reduce to "7", which gives SDL_SCANCODE_1 + 6.
    std::string digits = name.rfind("digit", 0) == 0 ? name.substr(5) : name;
    if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9')
        return SDL_Scancode(SDL_SCANCODE_1 + (digits[0] - '1'));
    // SDL places 0 after 9 in its scancodes, so the offset from 1 can't cover it.
    if (digits == "0") return SDL_SCANCODE_0;
    // "f5" gives SDL_SCANCODE_F1 + 4. The upper limit of 12 matters because SDL's F13 doesn't
    // directly follow F12. Names like "foo" yield no number and go on to the table.
    if (name.size() >= 2 && name[0] == 'f') {
        if (auto n = assets::ParseWholeNumber(std::string_view(name).substr(1), 1, 12))
            return SDL_Scancode(SDL_SCANCODE_F1 + (*n - 1));
    }
    static const std::pair<const char*, SDL_Scancode> named[] = {
        {"space", SDL_SCANCODE_SPACE},      {"enter", SDL_SCANCODE_RETURN},        {"escape", SDL_SCANCODE_ESCAPE},
        {"tab", SDL_SCANCODE_TAB},          {"backspace", SDL_SCANCODE_BACKSPACE}, {"leftarrow", SDL_SCANCODE_LEFT},
        {"rightarrow", SDL_SCANCODE_RIGHT}, {"uparrow", SDL_SCANCODE_UP},          {"downarrow", SDL_SCANCODE_DOWN},
        {"leftshift", SDL_SCANCODE_LSHIFT}, {"rightshift", SDL_SCANCODE_RSHIFT},   {"leftctrl", SDL_SCANCODE_LCTRL},
        {"rightctrl", SDL_SCANCODE_RCTRL},  {"leftalt", SDL_SCANCODE_LALT},        {"rightalt", SDL_SCANCODE_RALT},
        {"delete", SDL_SCANCODE_DELETE},    {"home", SDL_SCANCODE_HOME},           {"end", SDL_SCANCODE_END},
        {"pageup", SDL_SCANCODE_PAGEUP},    {"pagedown", SDL_SCANCODE_PAGEDOWN},   {"minus", SDL_SCANCODE_MINUS},
        {"equals", SDL_SCANCODE_EQUALS},    {"comma", SDL_SCANCODE_COMMA},         {"period", SDL_SCANCODE_PERIOD},
        {"slash", SDL_SCANCODE_SLASH},      {"semicolon", SDL_SCANCODE_SEMICOLON},
    };
    for (auto& [n, code] : named)
        if (name == n) return code;
    return SDL_SCANCODE_UNKNOWN;
}

ControlRef Gamepad(const std::string& c) {
    // Matches the whole stick or one of its parts. The slash is required after the prefix, so
    // "leftstickpress" is not taken for a part of "leftstick" and can still reach the button
    // table.
    auto stick = [&](const std::string& prefix, int index) -> ControlRef {
        if (c == prefix) return {DeviceKind::Gamepad, ControlKind::Stick, index};
        if (c.rfind(prefix + "/", 0) != 0) return {};
        static const char* parts[] = {"x", "y", "up", "down", "left", "right"};
        std::string part = c.substr(prefix.size() + 1);
        // Packs stick and part into one index: the quotient by 8 is the stick, the remainder the
        // position in parts. "rightstick/down" becomes 1 * 8 + 3 = 11. Reordering parts changes
        // these indices.
        for (int i = 0; i < 6; ++i)
            if (part == parts[i]) return {DeviceKind::Gamepad, ControlKind::StickAxis, index * 8 + i};
        return {};
    };
    if (auto r = stick("leftstick", 0); r.IsValid()) return r;
    if (auto r = stick("rightstick", 1); r.IsValid()) return r;
    if (c == "lefttrigger") return {DeviceKind::Gamepad, ControlKind::Trigger, 0};
    if (c == "righttrigger") return {DeviceKind::Gamepad, ControlKind::Trigger, 1};
    // The bare name refers to the pad as a whole; its four directions are ordinary buttons in the
    // table below.
    if (c == "dpad") return {DeviceKind::Gamepad, ControlKind::Dpad, 0};
    static const std::pair<const char*, SDL_GameControllerButton> buttons[] = {
        {"buttonsouth", SDL_CONTROLLER_BUTTON_A},
        {"buttoneast", SDL_CONTROLLER_BUTTON_B},
        {"buttonwest", SDL_CONTROLLER_BUTTON_X},
        {"buttonnorth", SDL_CONTROLLER_BUTTON_Y},
        {"start", SDL_CONTROLLER_BUTTON_START},
        {"select", SDL_CONTROLLER_BUTTON_BACK},
        {"leftshoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"rightshoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"leftstickpress", SDL_CONTROLLER_BUTTON_LEFTSTICK},
        {"rightstickpress", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
        {"dpad/up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"dpad/down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"dpad/left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"dpad/right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    for (auto& [n, b] : buttons)
        if (c == n) return {DeviceKind::Gamepad, ControlKind::GamepadButton, int(b)};
    return {};
}

} // namespace

ControlRef ParseControlPath(std::string_view path) {
    std::string p = Lower(path);
    if (p.size() < 3 || p[0] != '<') return {};
    size_t close = p.find('>');
    // The length test comes before p[close + 1] is read, so "<a>" is refused there. "<a>/" passes
    // with an empty control, which then matches no name.
    if (close == std::string::npos || close + 2 > p.size() || p[close + 1] != '/') return {};
    std::string device = p.substr(1, close - 1);
    std::string control = p.substr(close + 2);
    if (device == "keyboard") {
        if (control == "anykey") return {DeviceKind::Keyboard, ControlKind::AnyKey, 0};
        SDL_Scancode sc = KeyScancode(control);
        // An unknown key is turned into an invalid reference here, so SDL_SCANCODE_UNKNOWN never
        // ends up as the index of a Key.
        if (sc == SDL_SCANCODE_UNKNOWN) return {};
        return {DeviceKind::Keyboard, ControlKind::Key, int(sc)};
    }
    if (device == "mouse") {
        if (control == "position") return {DeviceKind::Mouse, ControlKind::Position, 0};
        if (control == "leftbutton") return {DeviceKind::Mouse, ControlKind::MouseButton, SDL_BUTTON_LEFT};
        if (control == "rightbutton") return {DeviceKind::Mouse, ControlKind::MouseButton, SDL_BUTTON_RIGHT};
        if (control == "middlebutton") return {DeviceKind::Mouse, ControlKind::MouseButton, SDL_BUTTON_MIDDLE};
        return {};
    }
    // Both devices accept the same control names, with or without "primarytouch/"; only the device
    // kind in the result differs.
    if (device == "touchscreen" || device == "pointer") {
        DeviceKind kind = device == "pointer" ? DeviceKind::Pointer : DeviceKind::Touchscreen;
        if (control == "primarytouch/position" || control == "position") return {kind, ControlKind::Position, 0};
        if (control == "primarytouch/press" || control == "press") return {kind, ControlKind::Press, 0};
        return {};
    }
    if (device == "gamepad") return Gamepad(control);
    return {};
}

} // namespace engine::input
