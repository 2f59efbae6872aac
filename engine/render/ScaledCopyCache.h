#pragma once
#include "engine/render/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

/// Pictures already scaled to the size they are drawn at, for SDL's software renderer: a scaled,
/// blended copy there stretches into a temporary surface of the drawn size on every call. Each entry is
/// made once (with the same linear filter) and then copied 1:1. Entries not drawn in the last frame go.
class ScaledCopyCache {
public:
    struct Key {
        SDL_Texture* source = nullptr;
        uint64_t serial = 0; // the Texture's, so a new texture at a freed address is not mistaken for it
        RectI region;
        int width = 0, height = 0;
        bool flipX = false, flipY = false;
        bool operator==(const Key&) const = default;
    };

    explicit ScaledCopyCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    /// The scaled picture (width x height, flips applied), or nullptr when it cannot be made (the
    /// caller then draws the plain way). The source must be a streaming ARGB8888 texture.
    SDL_Texture* Get(const Key& key);
    /// Called once a frame: frees what the frame before did not use.
    void EndFrame();
    size_t Bytes() const { return _bytes; }
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Key key;
        SDL_Texture* scaled = nullptr;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* Make(const Key& key);

    SDL_Renderer* _renderer;
    std::vector<Entry> _entries;
    uint64_t _frame = 1;
    size_t _bytes = 0;
};

} // namespace engine::render
