#pragma once
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

namespace engine::render {

/// Draws nothing: for headless simulation at full speed. Textures keep their real sizes (read from the
/// PNG header, so atlases and sprite sizes behave as on screen) and draws are counted; texts are
/// measured with the real font when one is set.
class NullRenderer final : public Renderer {
public:
    NullRenderer(int width = 1920, int height = 1080) : _width(width), _height(height) {}

    void SetOutputSize(int width, int height) {
        _width = width;
        _height = height;
    }
    int OutputWidth() const override { return _width; }
    int OutputHeight() const override { return _height; }
    void BeginFrame(Color) override { _drawCount = 0; }
    void EndFrame() override {}
    std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string& error) override;
    void Draw(const Texture&, const DrawQuad&) override { ++_drawCount; }
    void FillRect(const RectF&, Color) override { ++_drawCount; }
    void DrawLine(Vec2, Vec2, Color) override { ++_drawCount; }
    void SetClip(std::optional<RectF>) override {}
    void DrawText(const std::string&, float, Vec2, Color, TextAlign) override { ++_drawCount; }
    Vec2 MeasureText(const std::string& text, float sizePixels) override { return _fonts.Measure(text, sizePixels); }
    bool SavePng(const std::string& path, std::string& error) override;

    FontCache& Fonts() { return _fonts; }

private:
    int _width;
    int _height;
    FontCache _fonts;
};

} // namespace engine::render
