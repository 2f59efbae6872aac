/*
 * Holds an SDL texture and destroys it only while the renderer that owns it is alive, converts
 * atlas rectangles to pixels, and can take over another texture's picture in place under a new
 * serial.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>
#include <cmath>

namespace engine::render {

namespace {
std::atomic<uint64_t> nextSerial{1};
} // namespace

Texture::Texture(int width, int height, SDL_Texture* native, std::string source, std::weak_ptr<void> owner)
    : _width(width), _height(height), _native(native), _source(std::move(source)), _serial(nextSerial++), _owner(owner),
      _owned(!owner.expired()) {}

RectI Texture::PixelRect(const RectI& r) const {
    if (_scale == 1) return r;
    auto px = [this](int v) { return static_cast<int>(std::lround(v * _scale)); };
    // Edges are rounded rather than sizes, so touching regions still touch: at scale 1.5, x 1 and
    // w 1 give edges 2 and 3.
    return {px(r.x), px(r.y), px(r.x + r.w) - px(r.x), px(r.y + r.h) - px(r.y)};
}

void Texture::Adopt(Texture& other, float scale) {
    if (&other == this) return;
    if (_native && OwnerAlive()) SDL_DestroyTexture(_native);
    _native = other._native;
    _width = other._width;
    _height = other._height;
    _source = other._source;
    _owner = other._owner;
    _owned = other._owned;
    _scale = scale > 0 ? scale : 1;
    _serial = nextSerial++; // pictures scaled from the old one are not this one's
    // Left set, both destructors would destroy the same SDL texture.
    other._native = nullptr;
}

Texture::~Texture() {
    // A renderer frees its textures itself when it goes.
    if (_native && OwnerAlive()) SDL_DestroyTexture(_native);
}

} // namespace engine::render
