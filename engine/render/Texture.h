#pragma once
#include "engine/render/Types.h"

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
    /// Texture pixels per unit of the regions that name parts of it: an atlas page at scale 2 has two
    /// pixels for every pixel of its scale-1 rectangles. 1 for plain images.
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale > 0 ? scale : 1; }
    /// A region in those units, as pixels of this texture.
    RectI PixelRect(const RectI& region) const;
    /// Takes over the picture of `other` (which is left empty): every sprite holding this texture draws
    /// from the new picture from now on. Both must come from the same renderer.
    void Adopt(Texture& other, float scale);
    /// The SDL texture, or nullptr for a null renderer's texture.
    SDL_Texture* Native() const { return OwnerAlive() ? _native : nullptr; }
    /// The file it came from (for messages).
    const std::string& Source() const { return _source; }
    /// Unique among every texture made in this run.
    uint64_t Serial() const { return _serial; }

private:
    int _width;
    int _height;
    float _scale = 1;
    SDL_Texture* _native;
    std::string _source;
    uint64_t _serial;
    bool OwnerAlive() const { return !_owned || !_owner.expired(); }

    std::weak_ptr<void> _owner;
    bool _owned; // made with an owner to watch
};

} // namespace engine::render
