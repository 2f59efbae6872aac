#include "engine/render/TextureAtlas.h"

#include "engine/assets/JsonReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace engine::render {

namespace {
bool ReadNumber(const nlohmann::json& obj, const char* key, float& out, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return !required;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
    out = it->get<float>();
    return true;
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
    const nlohmann::json& doc = *parsed;
    auto fail = [&](const std::string& field, const std::string& why) {
        error = "atlas '" + path + "': field '" + field + "' " + why;
        return nullptr;
    };
    if (!doc.is_object()) return fail("(root)", "is not an object");
    float ppu = 64;
    if (!ReadNumber(doc, "pixelsPerUnit", ppu, true) || ppu <= 0) return fail("pixelsPerUnit", "must be a positive number");
    auto pages = doc.find("pages");
    if (pages == doc.end() || !pages->is_array() || pages->empty()) return fail("pages", "must be a non-empty array");

    auto atlas = std::unique_ptr<TextureAtlas>(new TextureAtlas());
    atlas->_path = path;
    for (size_t i = 0; i < pages->size(); ++i) {
        const auto& p = (*pages)[i];
        float s = 0;
        std::string field = "pages[" + std::to_string(i) + "]";
        if (!p.is_object() || !ReadNumber(p, "scale", s, true) || s <= 0) return fail(field + ".scale", "must be a positive number");
        if (!p.contains("image") || !p["image"].is_string()) return fail(field + ".image", "must be a file name");
        std::string image = p["image"].get<std::string>();
        // The image must sit beside the atlas file; a name that climbs out of that folder is refused.
        std::filesystem::path rel(image);
        if (rel.is_absolute() || image.find("..") != std::string::npos) return fail(field + ".image", "must be a plain file name");
        atlas->_pages.push_back({s, (std::filesystem::path(path).parent_path() / rel).string()});
    }
    const Page& page = atlas->BestPage(scale);
    const float bestScale = page.scale;
    const std::string imagePath = page.image;
    auto texture = inBackground ? renderer.LoadTextureInBackground(imagePath, error) : renderer.LoadTexture(imagePath, error);
    if (!texture) return nullptr;
    texture->SetScale(bestScale);
    atlas->_texture = texture;
    atlas->_pageScale = bestScale;
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) return fail("sprites", "must be an object");
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        const auto& s = it.value();
        std::string field = "sprites." + it.key();
        float x = 0, y = 0, w = 0, h = 0, px = 0.5f, py = 0.5f;
        if (!s.is_object() || !ReadNumber(s, "x", x, true) || !ReadNumber(s, "y", y, true) ||
            !ReadNumber(s, "w", w, true) || !ReadNumber(s, "h", h, true))
            return fail(field, "needs numbers x, y, w and h");
        if (!ReadNumber(s, "pivotX", px, false) || !ReadNumber(s, "pivotY", py, false))
            return fail(field, "has a pivot that is not a number");
        const RectI r{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(w)),
                      static_cast<int>(std::lround(h))};
        const RectI onPage = texture->PixelRect(r);
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || onPage.x + onPage.w > texture->Width() || onPage.y + onPage.h > texture->Height())
            return fail(field, "lies outside the image " + imagePath);
        Sprite sprite;
        sprite.texture = texture;
        sprite.region = r;
        sprite.pivot = {px, py};
        sprite.pixelsPerUnit = ppu;
        sprite.name = it.key();
        if (auto op = s.find("opaque"); op != s.end()) {
            if (!op->is_boolean()) return fail(field + ".opaque", "must be true or false");
            sprite.opaque = op->get<bool>();
        }
        atlas->_sprites.emplace(it.key(), std::move(sprite));
    }
    return atlas;
}

const TextureAtlas::Page& TextureAtlas::BestPage(float scale) const {
    const Page* best = nullptr;
    for (const Page& p : _pages)
        if (!best || (best->scale < scale ? p.scale > best->scale : (p.scale >= scale && p.scale < best->scale))) best = &p;
    return *best;
}

bool TextureAtlas::UsePage(Renderer& renderer, float scale, std::string& error) {
    const Page& page = BestPage(scale);
    if (page.scale == _pageScale) return true;
    auto loaded = renderer.LoadTexture(page.image, error);
    if (!loaded) return false;
    for (auto& [name, sprite] : _sprites) {
        const RectI& r = sprite.region;
        if (std::lround((r.x + r.w) * page.scale) > loaded->Width() || std::lround((r.y + r.h) * page.scale) > loaded->Height()) {
            error = "atlas '" + _path + "': sprite '" + name + "' lies outside the image " + page.image;
            return false;
        }
    }
    _texture->Adopt(*loaded, page.scale);
    _pageScale = page.scale;
    return true;
}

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
