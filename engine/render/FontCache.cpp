/*
 * Renders texts through SDL_ttf and caches both the opened fonts, by pixel size, and the finished
 * textures, by size, colour and text. The texture list is ordered by last use, and the index holds
 * iterators into it, so the two must change together. Returned textures stay the cache's own: a
 * later Get may evict them, and Clear or SetFontFile destroys them. Since textures belong to their
 * SDL renderer, the cache must be cleared while that renderer still exists.
 */
#include "engine/render/FontCache.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::render {

FontCache::FontCache() {
    // TTF keeps its own count of Init/Quit pairs, so several caches may live at once.
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) Log::Error("Text is unavailable: TTF_Init failed: {}", TTF_GetError());
}

FontCache::~FontCache() {
    Clear();
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    if (_ttfReady) TTF_Quit();
}

bool FontCache::SetFontFile(const std::string& path) {
    if (!_ttfReady) return false;
    // Opened only to test the file. On failure the previous font and its cached texts stay in use.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        Log::Error("Cannot open font '{}': {}", path, TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    Clear();
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    _fonts.clear();
    _fontPath = path;
    return true;
}

TTF_Font* FontCache::FontAt(int size) {
    if (_fontPath.empty()) {
        if (!_warned) Log::Warning("No font set: texts are not drawn");
        _warned = true;
        return nullptr;
    }
    // Sizes outside the range share the font at its limit: 0 opens size 1 and 900 opens size 512.
    size = std::clamp(size, 1, 512);
    if (auto it = _fonts.find(size); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), size);
    if (!font) {
        Log::Error("Cannot open font '{}' at size {}: {}", _fontPath, size, TTF_GetError());
        return nullptr;
    }
    _fonts[size] = font;
    return font;
}

Vec2 FontCache::Measure(const std::string& text, float sizePixels) {
    TTF_Font* font = FontAt(static_cast<int>(std::lround(sizePixels)));
    // An empty text has no width but keeps the font's line height, so an empty label does not
    // collapse.
    if (!font || text.empty()) return {0, font ? static_cast<float>(TTF_FontHeight(font)) : 0.0f};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Texture* FontCache::Get(SDL_Renderer* renderer, const std::string& text, float sizePixels, Color color, int& w,
                            int& h) {
    if (text.empty()) return nullptr;
    int size = static_cast<int>(std::lround(sizePixels));
    // White "Hi" at 23.6 pixels becomes "24:255,255,255:Hi". Alpha is left out because texts are
    // rendered opaque.
    std::string key = std::to_string(size) + ':' + std::to_string(color.r) + ',' + std::to_string(color.g) + ',' +
                      std::to_string(color.b) + ':' + text;
    if (auto it = _index.find(key); it != _index.end()) {
        // Splicing moves the entry to the front without invalidating its iterator, so the index
        // needs no update.
        _lru.splice(_lru.begin(), _lru, it->second);
        w = it->second->w;
        h = it->second->h;
        return it->second->texture;
    }
    TTF_Font* font = FontAt(size);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = nullptr;
    if (_readable) {
        // TTF draws blended text in ARGB8888 already.
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        if (texture && (surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
                        SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0)) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    // Also the fallback when no readable texture could be made. This one is not streaming, so
    // DirectDraw::Blend refuses it and it has to be drawn through SDL.
    if (!texture) texture = SDL_CreateTextureFromSurface(renderer, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _lru.push_front({key, texture, w, h});
    _index[key] = _lru.begin();
    // The new entry is at the front, so the 257th text pushes out the least recently used one, not
    // itself.
    while (_lru.size() > MAX_CACHED_TEXTS) {
        SDL_DestroyTexture(_lru.back().texture);
        // The index entry goes first, while the key in the list entry still exists.
        _index.erase(_lru.back().key);
        _lru.pop_back();
    }
    return texture;
}

void FontCache::Clear() {
    for (auto& e : _lru) SDL_DestroyTexture(e.texture);
    _lru.clear();
    _index.clear();
}

} // namespace engine::render
