#pragma once
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class Renderer;

/// Named sprites cut from one packed image. The atlas file is JSON:
///   {"pixelsPerUnit": 64, "pages": [{"scale": 1, "image": "a@1x.png"}, {"scale": 2, "image": "a@2x.png"}],
///    "sprites": {"name": {"x", "y", "w", "h", "pivotX", "pivotY"}}}
/// with rectangles in pixels of the scale-1 page. Only one page is in memory at a time; sprites keep
/// those rectangles and their texture maps them onto whichever page is loaded (see Texture::Scale).
class TextureAtlas {
public:
    /// Loads the page whose scale is the smallest at or above `scale` (the largest if none is). nullptr
    /// and an error naming the file and the field on bad data.
    /// With `inBackground`, the page's pixels are decoded on another thread and arrive a few frames later.
    static std::unique_ptr<TextureAtlas> Load(Renderer& renderer, const std::string& path, float scale,
                                              std::string& error, bool inBackground = false);

    /// The page scale to load for a view showing screenPixelsPerUnit pixels per world unit: 2 once the
    /// 1x page would be magnified by more than a quarter (high-density screens), else 1.
    static float ChooseScale(float screenPixelsPerUnit, float atlasPixelsPerUnit) {
        return atlasPixelsPerUnit > 0 && screenPixelsPerUnit > 1.25f * atlasPixelsPerUnit ? 2.0f : 1.0f;
    }

    /// Switches to the page ChooseScale-style rules pick for `scale`, if it is another one: every sprite
    /// made from this atlas, copies included, draws from the new page. False with the error if it cannot
    /// be loaded (the old page stays).
    bool UsePage(Renderer& renderer, float scale, std::string& error);

    /// The sprite of that name, or nullptr.
    const Sprite* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t Count() const { return _sprites.size(); }
    /// Scale of the loaded page relative to the scale-1 rectangles.
    float PageScale() const { return _pageScale; }
    const std::string& Path() const { return _path; }

private:
    struct Page {
        float scale;
        std::string image;
    };
    /// The page for a wanted scale: the smallest at or above it, else the largest.
    const Page& BestPage(float scale) const;

    std::map<std::string, Sprite, std::less<>> _sprites;
    std::vector<Page> _pages;
    std::shared_ptr<Texture> _texture;
    float _pageScale = 1;
    std::string _path;
};

} // namespace engine::render
