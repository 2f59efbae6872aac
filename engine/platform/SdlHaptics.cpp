/*
 * Gives a short rumble on the open game controllers and falls back to a haptic device, opened on
 * first need and kept until destruction, when none of them rumbled.
 */
#include "engine/platform/SdlHaptics.h"

#include <SDL.h>

namespace engine::platform {

SdlHaptics::~SdlHaptics() {
    if (_device) SDL_HapticClose(_device);
}

void SdlHaptics::Pulse() {
    bool rumbled = false;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // Scales the 0 to 1 strength to SDL's 16-bit range: 0.6 gives 39321.
        const auto strength = static_cast<Uint16>(PULSE_STRENGTH * 0xffff);
        // Only controllers someone has opened (the input module) are rumbled; none are opened here.
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (pad && SDL_GameControllerRumble(pad, strength, strength, PULSE_MS) == 0) rumbled = true;
        }
    }
    if (rumbled || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
    if (!_deviceTried) {
        // Set before the attempt, so a missing or unusable device is not looked for again on later
        // pulses.
        _deviceTried = true;
        if (SDL_NumHaptics() > 0) {
            _device = SDL_HapticOpen(0);
            if (_device && SDL_HapticRumbleInit(_device) != 0) {
                SDL_HapticClose(_device);
                _device = nullptr;
            }
        }
    }
    if (_device) SDL_HapticRumblePlay(_device, PULSE_STRENGTH, PULSE_MS);
}

} // namespace engine::platform
