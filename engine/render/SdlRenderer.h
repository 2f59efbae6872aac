#pragma once
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"

#include <SDL_render.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Surface;

namespace engine::render {

class ScaledCopyCache;
class DirectDraw;

/// The SDL_Renderer backend: either on a window (hardware or software, whatever SDL picks) or on an
/// offscreen surface with SDL's software renderer, which needs no display and gives screenshots.
/// Textures are kept in the target's pixel format; opaque fills and opaque quads are drawn without
/// blending; turned quads are gathered into one SDL_RenderGeometry batch per texture and blend mode.
/// On the software renderer, scaled or mirrored quads are copied (upright) or turned (alone, without
/// shared corners) from pictures scaled once, which spares SDL a temporary stretch on every copy.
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
    void BeginFrameUncleared() override;
    void EndFrame() override;
    std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string& error) override;
    std::shared_ptr<Texture> LoadTextureInBackground(const std::string& path, std::string& error) override;
    void FinishLoading() override;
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
    /// SDL's software renderer (no GPU).
    bool IsSoftware() const { return _software; }
    /// On the software renderer, pictures are drawn straight into the target's pixels unless this is
    /// turned off (to compare with SDL's own drawing).
    void SetDirectDrawing(bool on) { _directOn = on; }

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);
    void DrawUpright(const Texture& texture, const DrawQuad& quad, SDL_BlendMode blend);
    void AddToBatch(SDL_Texture* texture, const DrawQuad& quad, SDL_BlendMode blend);
    /// Software renderer: turns a copy scaled once; false if none could be made.
    bool DrawTurnedCopy(const Texture& texture, const DrawQuad& quad, SDL_BlendMode blend);
    /// Draws the gathered turned quads; called before anything else is drawn or read.
    void FlushBatch();
    /// Turns a decoded picture into a texture for this renderer (nullptr with the error).
    SDL_Texture* MakeTexture(SDL_Surface* argb, const std::string& path, std::string& error);
    /// Hands the pixels decoded meanwhile to their textures; with `wait`, waits for all of them.
    void TakeDecoded(bool wait);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Surface* _surface;                                  // offscreen target, owned
    std::shared_ptr<int> _alive = std::make_shared<int>(0); // textures check it before freeing themselves
    FontCache _fonts;
    bool _software = false;
    std::unique_ptr<ScaledCopyCache> _scaled; // software renderer only
    std::unique_ptr<DirectDraw> _direct;      // software renderer only
    bool _directOn = true;
    /// Tells the direct drawing that SDL has drawn (its queue lands before the next direct draw).
    void DrewThroughSdl();
    SDL_Texture* _batchTexture = nullptr;
    SDL_BlendMode _batchBlend = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    struct Decoding {
        std::weak_ptr<Texture> texture;
        std::string path;
        std::future<SDL_Surface*> pixels; // ARGB8888, or nullptr (the error is logged by the decoder)
    };
    std::vector<Decoding> _decoding;
};

} // namespace engine::render
