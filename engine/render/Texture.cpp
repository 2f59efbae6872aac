#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine::render {

namespace {
std::atomic<uint64_t> nextSerial{1};
} // namespace

Texture::Texture(int width, int height, SDL_Texture* native, std::string source, std::weak_ptr<void> owner)
    : _width(width), _height(height), _native(native), _source(std::move(source)), _serial(nextSerial++), _owner(owner), _owned(!owner.expired()) {}

Texture::~Texture() {
    // A renderer frees its textures itself when it goes.
    if (_native && OwnerAlive()) SDL_DestroyTexture(_native);
}

} // namespace engine::render
