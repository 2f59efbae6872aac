#pragma once
#include "engine/core/Math.h"
#include "engine/render/Types.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

/// Opens one TrueType font at the sizes asked for and keeps recently drawn texts as textures, so a
/// label that does not change costs one copy per frame. Without a font file it draws nothing and
/// measures texts as empty (and says so once in the log).
class FontCache {
public:
    static constexpr size_t MAX_CACHED_TEXTS = 256;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// Uses this font file from now on; false (and a log line naming the file) if it cannot be opened.
    bool SetFontFile(const std::string& path);
    bool HasFont() const { return !_fontPath.empty(); }
    /// Texts become streaming ARGB8888 textures, whose pixels the software renderer reads to draw them itself.
    void SetReadableTextures(bool readable) { _readable = readable; }

    Vec2 Measure(const std::string& text, float sizePixels);
    /// A texture of the text for this SDL renderer (owned by the cache), or nullptr; w and h are its size.
    SDL_Texture* Get(SDL_Renderer* renderer, const std::string& text, float sizePixels, Color color, int& w, int& h);
    void Clear();
    size_t CachedCount() const { return _lru.size(); }

private:
    struct Entry {
        std::string key;
        SDL_Texture* texture;
        int w, h;
    };
    TTF_Font* FontAt(int size);

    std::string _fontPath;
    std::map<int, TTF_Font*> _fonts;
    std::list<Entry> _lru; // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
    bool _ttfReady = false;
    bool _warned = false;
    bool _readable = false;
};

} // namespace engine::render
