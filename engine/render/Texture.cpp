#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine::render {

Texture::Texture(int width, int height, SDL_Texture* native, std::string source)
    : _width(width), _height(height), _native(native), _source(std::move(source)) {}

Texture::~Texture() {
    if (_native) SDL_DestroyTexture(_native);
}

} // namespace engine::render
