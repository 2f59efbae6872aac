/*
 * Chooses the preference folder, letting a non-empty environment variable win over SDL's own
 * location.
 */
#include "engine/platform/PrefPath.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <cstdlib>

namespace engine::platform {

std::filesystem::path ResolvePrefFolder(const std::string& org, const std::string& app, const char* overrideVariable) {
    if (overrideVariable) {
        const char* value = std::getenv(overrideVariable);
        if (value && *value) return std::filesystem::path(value);
    }
    char* sdlPath = SDL_GetPrefPath(org.c_str(), app.c_str());
    if (!sdlPath) {
        Log::Error("No preference folder: SDL_GetPrefPath failed: {}", SDL_GetError());
        return {};
    }
    std::filesystem::path result(sdlPath);
    // SDL allocated the string, so it is released with SDL_free, after the path has taken its own
    // copy.
    SDL_free(sdlPath);
    return result;
}

} // namespace engine::platform
