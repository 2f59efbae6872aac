#pragma once
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine::render {

/// The SDL_Renderer backend: either on a window (hardware or software, whatever SDL picks) or on an
/// offscreen surface with SDL's software renderer, which needs no display and gives screenshots.
class SdlRenderer final : public Renderer {
public:
    /// Draws into the window (created by the app shell, which keeps owning it). nullptr and an error
    /// on failure.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, bool vsync, std::string& error);
    /// Draws into a width x height pixel surface in memory.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, std::string& error);
    ~SdlRenderer() override;

    int OutputWidth() const override;
    int OutputHeight() const override;
    float PixelDensity() const override;
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string& error) override;
    void Draw(const Texture& texture, const DrawQuad& quad) override;
    void FillRect(const RectF& rect, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, Color color) override;
    void SetClip(std::optional<RectF> clip) override;
    void DrawText(const std::string& text, float sizePixels, Vec2 pos, Color color, TextAlign align) override;
    Vec2 MeasureText(const std::string& text, float sizePixels) override;
    bool SavePng(const std::string& path, std::string& error) override;

    FontCache& Fonts() { return _fonts; }
    SDL_Renderer* Native() const { return _renderer; }
    bool IsOffscreen() const { return _surface != nullptr; }

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Surface* _surface; // offscreen target, owned
    std::shared_ptr<int> _alive = std::make_shared<int>(0); // textures check it before freeing themselves
    FontCache _fonts;
};

} // namespace engine::render
