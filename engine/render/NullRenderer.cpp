/*
 * Supplies textures that have a size but no native handle, and refuses to save pictures because no
 * pixels exist.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/PngSize.h"
#include "engine/render/Texture.h"

namespace engine::render {

std::shared_ptr<Texture> NullRenderer::LoadTexture(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    // A file that fails the header check gives nullptr and leaves ReadPngSize's message in error.
    if (!ReadPngSize(path, w, h, error)) return nullptr;
    return std::make_shared<Texture>(w, h, nullptr, path);
}

bool NullRenderer::SavePng(const std::string& path, std::string& error) {
    error = "cannot write '" + path + "': the null renderer keeps no pixels";
    return false;
}

} // namespace engine::render
