#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Texture;

namespace engine::render {

/// A loaded image, owned through shared pointers by atlases and sprites. It may outlive the renderer that
/// made it (sprites of a world torn down after the renderer): it then holds nothing. A null renderer's
/// textures know only their size.
class Texture {
public:
    /// `owner` lives as long as the renderer that owns `native`.
    Texture(int width, int height, SDL_Texture* native, std::string source, std::weak_ptr<void> owner = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The SDL texture, or nullptr for a null renderer's texture.
    SDL_Texture* Native() const { return OwnerAlive() ? _native : nullptr; }
    /// The file it came from (for messages).
    const std::string& Source() const { return _source; }
    /// Unique among every texture made in this run.
    uint64_t Serial() const { return _serial; }

private:
    int _width;
    int _height;
    SDL_Texture* _native;
    std::string _source;
    uint64_t _serial;
    bool OwnerAlive() const { return !_owned || !_owner.expired(); }

    std::weak_ptr<void> _owner;
    bool _owned; // made with an owner to watch
};

} // namespace engine::render
