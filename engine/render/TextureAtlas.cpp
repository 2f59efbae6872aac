/*
 * Turns an atlas file into named sprites that share one texture, and can later swap that texture's
 * picture for a page of another resolution. Loading reads the page entries, picks one by scale,
 * loads its image and then checks each sprite against that image. Sprite regions stay in scale-1
 * units throughout and the texture's scale turns them into pixels, so a page switch touches the
 * shared texture and not the sprites.
 */
#include "engine/render/TextureAtlas.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/PathRules.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <filesystem>

namespace engine::render {

namespace {
// An absent optional key succeeds and leaves out as it was, so the caller's initial value serves
// as the default.
bool ReadNumber(const assets::JsonCursor& obj, const char* key, float& out, bool required) {
    if (!obj.Has(key)) return required ? obj.FailAt(key, "missing") : true;
    return assets::ReadMember(obj, key, out);
}
} // namespace

std::unique_ptr<TextureAtlas> TextureAtlas::Load(Renderer& renderer, const std::string& path, float scale,
                                                 std::string& error, bool inBackground) {
    assets::DataErrors errors;
    auto parsed = assets::JsonReader::ReadFile(path, path, errors, {4u << 20, 32});
    if (!parsed) {
        error = errors.Text();
        return nullptr;
    }
    const assets::JsonCursor doc(*parsed, path, errors);
    auto fail = [&](const std::string& field, const std::string& why) {
        // Errors already collected by the JSON reading replace the general message, since they are
        // closer to the cause.
        error = errors.Empty() ? "atlas '" + path + "': field '" + field + "' " + why : errors.Text();
        return nullptr;
    };
    if (!doc.IsObject()) return fail("(root)", "is not an object");
    float ppu = 64;
    if (!ReadNumber(doc, "pixelsPerUnit", ppu, true) || ppu <= 0)
        return fail("pixelsPerUnit", "must be a positive number");
    const assets::JsonCursor pages = doc["pages"];
    if (!pages.IsArray() || pages.Size() == 0) return fail("pages", "must be a non-empty array");

    auto atlas = std::unique_ptr<TextureAtlas>(new TextureAtlas());
    atlas->_path = path;
    // Each entry is checked before one is chosen, so a bad page fails the load even if it would
    // not be picked.
    for (size_t i = 0; i < pages.Size(); ++i) {
        const assets::JsonCursor p = pages.At(i);
        float s = 0;
        std::string field = "pages[" + std::to_string(i) + "]";
        if (!p.IsObject() || !ReadNumber(p, "scale", s, true) || s <= 0)
            return fail(field + ".scale", "must be a positive number");
        auto name = p["image"].AsRelativePath();
        if (!name) return fail(field + ".image", "must be a file name");
        // The image must sit beside the atlas file; a name that climbs out of that folder is refused.
        auto imageFile = assets::ResolveInsideFolder(std::filesystem::path(path).parent_path(), *name);
        if (!imageFile) return fail(field + ".image", "must be a plain file name");
        atlas->_pages.push_back({s, imageFile->string()});
    }
    const Page& page = atlas->BestPage(scale);
    const float bestScale = page.scale;
    const std::string imagePath = page.image;
    auto texture =
        inBackground ? renderer.LoadTextureInBackground(imagePath, error) : renderer.LoadTexture(imagePath, error);
    if (!texture) return nullptr;
    // Must come before the sprites are read: PixelRect uses this scale in the bounds check below.
    texture->SetScale(bestScale);
    atlas->_texture = texture;
    atlas->_pageScale = bestScale;
    const assets::JsonCursor sprites = doc["sprites"];
    if (!sprites.IsObject()) return fail("sprites", "must be an object");
    for (auto it = sprites.Value().begin(); it != sprites.Value().end(); ++it) {
        const assets::JsonCursor s = sprites[it.key()];
        std::string field = "sprites." + it.key();
        float x = 0, y = 0, w = 0, h = 0, px = 0.5f, py = 0.5f;
        if (!s.IsObject() || !ReadNumber(s, "x", x, true) || !ReadNumber(s, "y", y, true) ||
            !ReadNumber(s, "w", w, true) || !ReadNumber(s, "h", h, true))
            return fail(field, "needs numbers x, y, w and h");
        if (!ReadNumber(s, "pivotX", px, false) || !ReadNumber(s, "pivotY", py, false))
            return fail(field, "has a pivot that is not a number");
        const RectI r{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                      static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        // The bounds are compared in page pixels: on a scale-2 page, x 100 and w 28 end at 256 and
        // just fit an image 256 wide. The texture's size must therefore be known here even when
        // its pixels are still being decoded.
        const RectI onPage = texture->PixelRect(r);
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || onPage.x + onPage.w > texture->Width() ||
            onPage.y + onPage.h > texture->Height())
            return fail(field, "lies outside the image " + imagePath);
        Sprite sprite;
        sprite.texture = texture;
        sprite.region = r;
        sprite.pivot = {px, py};
        sprite.pixelsPerUnit = ppu;
        sprite.name = it.key();
        if (!assets::ReadMember(s, "opaque", sprite.opaque)) return fail(field + ".opaque", "must be true or false");
        atlas->_sprites.emplace(it.key(), std::move(sprite));
    }
    return atlas;
}

const TextureAtlas::Page& TextureAtlas::BestPage(float scale) const {
    const Page* best = nullptr;
    // While the best so far is too small, a larger page replaces it; once it is large enough, only
    // a smaller page that still reaches the wanted scale does. With pages 1, 2 and 4, a wanted 1.5
    // settles on 2 and a wanted 8 on 4. The list must not be empty, which Load ensures.
    for (const Page& p : _pages)
        if (!best || (best->scale < scale ? p.scale > best->scale : (p.scale >= scale && p.scale < best->scale)))
            best = &p;
    return *best;
}

bool TextureAtlas::UsePage(Renderer& renderer, float scale, std::string& error) {
    const Page& page = BestPage(scale);
    // Exact comparison works because the stored scale was copied from a page entry.
    if (page.scale == _pageScale) return true;
    auto loaded = renderer.LoadTexture(page.image, error);
    if (!loaded) return false;
    // The whole set is checked before anything changes, so one sprite that does not fit leaves the
    // old page in use.
    for (auto& [name, sprite] : _sprites) {
        const RectI& r = sprite.region;
        if (std::lround((r.x + r.w) * page.scale) > loaded->Width() ||
            std::lround((r.y + r.h) * page.scale) > loaded->Height()) {
            error = "atlas '" + _path + "': sprite '" + name + "' lies outside the image " + page.image;
            return false;
        }
    }
    // The sprites point to this Texture object, so its contents are replaced; putting the new
    // pointer in _texture would leave them drawing the old page.
    _texture->Adopt(*loaded, page.scale);
    _pageScale = page.scale;
    return true;
}

// The result points into the atlas's own map and must not be used after the atlas is gone.
const Sprite* TextureAtlas::Find(std::string_view name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

std::vector<std::string> TextureAtlas::Names() const {
    std::vector<std::string> out;
    for (auto& [name, s] : _sprites) out.push_back(name);
    return out;
}

} // namespace engine::render
