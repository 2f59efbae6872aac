#pragma once
// Pictures the render tests draw and read back.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// Writes a 40x30 PNG to `path` whose red grows to the right and green downwards (blue 200), with the
/// alpha `alphaAt(x, y)` gives; returns the path.
template <class AlphaAt> std::string WriteGradientPicture(const std::filesystem::path& path, AlphaAt alphaAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 8), 200,
                            static_cast<Uint8>(alphaAt(x, y)));
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    return path.string();
}

/// Every pixel of a renderer's output of the given size, as ARGB.
inline std::vector<Uint32> ReadPixels(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> out(static_cast<size_t>(width * height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4);
    return out;
}

} // namespace testing_support
