#pragma once
#include <string>

struct SDL_Texture;

namespace engine::render {

/// A loaded image. Owned through shared pointers by atlases and sprites; the renderer that made it must
/// outlive it. A null renderer's textures know only their size.
class Texture {
public:
    Texture(int width, int height, SDL_Texture* native, std::string source);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The SDL texture, or nullptr for a null renderer's texture.
    SDL_Texture* Native() const { return _native; }
    /// The file it came from (for messages).
    const std::string& Source() const { return _source; }

private:
    int _width;
    int _height;
    SDL_Texture* _native;
    std::string _source;
};

} // namespace engine::render
