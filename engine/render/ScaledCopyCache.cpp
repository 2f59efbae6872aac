#include "engine/render/ScaledCopyCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine::render {

namespace {

// Pictures bigger than this are drawn the plain way (a window larger than any screen).
constexpr int MAX_SIDE = 8192;

// Mirrors the rows or the columns of a locked 32-bit picture in place.
void Mirror(Uint32* pixels, int pitchPixels, int w, int h, bool flipX, bool flipY) {
    if (flipX)
        for (int y = 0; y < h; ++y) std::reverse(pixels + y * pitchPixels, pixels + y * pitchPixels + w);
    if (flipY)
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(pixels + y * pitchPixels, pixels + y * pitchPixels + w,
                             pixels + (h - 1 - y) * pitchPixels);
}

} // namespace

ScaledCopyCache::~ScaledCopyCache() {
    for (Entry& e : _entries) SDL_DestroyTexture(e.scaled);
}

SDL_Texture* ScaledCopyCache::Get(const Key& key) {
    for (Entry& e : _entries)
        if (e.key == key) {
            e.lastFrame = _frame;
            return e.scaled;
        }
    SDL_Texture* made = Make(key);
    if (made) {
        _entries.push_back({key, made, _frame});
        _bytes += static_cast<size_t>(key.width) * static_cast<size_t>(key.height) * 4;
    }
    return made;
}

SDL_Texture* ScaledCopyCache::Make(const Key& key) {
    if (key.width <= 0 || key.height <= 0 || key.width > MAX_SIDE || key.height > MAX_SIDE) return nullptr;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(key.source, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return nullptr;
    if (key.region.x < 0 || key.region.y < 0 || key.region.w <= 0 || key.region.h <= 0 ||
        key.region.x + key.region.w > w || key.region.y + key.region.h > h)
        return nullptr;
    SDL_Texture* scaled =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    if (!scaled) return nullptr;
    // The software renderer's streaming textures are their own pixels: locking hands them out as they are.
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0, toPitch = 0;
    bool ok = SDL_LockTexture(key.source, nullptr, &from, &fromPitch) == 0;
    if (ok) {
        ok = SDL_LockTexture(scaled, nullptr, &to, &toPitch) == 0;
        if (ok) {
            SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(from, w, h, 32, fromPitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* dst =
                SDL_CreateRGBSurfaceWithFormatFrom(to, key.width, key.height, 32, toPitch, SDL_PIXELFORMAT_ARGB8888);
            ok = src && dst;
            if (ok) {
                SDL_Rect region{key.region.x, key.region.y, key.region.w, key.region.h};
                ok = SDL_SoftStretchLinear(src, &region, dst, nullptr) == 0;
                if (ok) Mirror(static_cast<Uint32*>(to), toPitch / 4, key.width, key.height, key.flipX, key.flipY);
            }
            SDL_FreeSurface(src);
            SDL_FreeSurface(dst);
            SDL_UnlockTexture(scaled);
        }
        SDL_UnlockTexture(key.source);
    }
    if (!ok) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    return scaled;
}

void ScaledCopyCache::EndFrame() {
    // Kept while drawn in this frame or the one before, so a picture drawn every frame is made once.
    std::erase_if(_entries, [this](const Entry& e) {
        if (e.lastFrame + 1 >= _frame) return false;
        _bytes -= static_cast<size_t>(e.key.width) * static_cast<size_t>(e.key.height) * 4;
        SDL_DestroyTexture(e.scaled);
        return true;
    });
    ++_frame;
}

} // namespace engine::render
