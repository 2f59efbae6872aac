#pragma once
#include "engine/core/WorldSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class Drawable;
class Renderer;
struct Sprite;

/// The render pass (add it with SystemOrder::Render). Each frame, in OnRender: clears the output to the
/// bar colour, fills the camera's letterboxed view with the background colour, draws every active and
/// enabled Drawable of the active and persistent scenes by sorting order clipped to the view, then the screen passes
/// (UI) in their order over the whole output, takes a requested screenshot, and presents.
class RenderSystem : public WorldSystem {
public:
    using ScreenPass = std::function<void(Renderer&)>;

    explicit RenderSystem(Renderer& renderer) : _renderer(&renderer) {}

    Renderer& GetRenderer() const { return *_renderer; }
    Camera& GetCamera() { return _camera; }
    const Camera& GetCamera() const { return _camera; }
    void SetBackgroundColor(Color color) { _background = color; }
    void SetBarColor(Color color) { _bars = color; }

    /// Where sprites named in content (SpriteRenderer, TileMapRenderer) are found: usually an atlas.
    using SpriteSource = std::function<const Sprite*(std::string_view name)>;
    void SetSpriteSource(SpriteSource source) { _spriteSource = std::move(source); }
    /// The named sprite, or nullptr (also without a source).
    const Sprite* FindSprite(std::string_view name) const { return _spriteSource ? _spriteSource(name) : nullptr; }

    /// Called before a frame that draws the world when the camera shows it at another pixels-per-unit
    /// than the last such frame (an atlas picks its page from it).
    void SetViewScaleListener(std::function<void(float pixelsPerUnit)> listener) { _onViewScale = std::move(listener); }

    /// Adds a pass drawn after the world in output pixels; lower orders first. Returns an id for removal.
    /// `hidesWorld`, if given, tells whether the pass will cover the whole output this frame (an opaque
    /// loading screen): the world is then not drawn at all.
    int AddScreenPass(int order, ScreenPass pass, std::function<bool(const Renderer&)> hidesWorld = {});
    void RemoveScreenPass(int id);

    /// Writes the next rendered frame to a PNG file; the outcome is in LastScreenshotError.
    void RequestScreenshot(std::string path) {
        _screenshotPath = std::move(path);
        _screenshotFrame = 0;
    }
    /// Writes the frame whose frame count (1 for the first frame) is `frame` or the first one after it.
    void RequestScreenshotAtFrame(std::string path, uint64_t frame) {
        _screenshotPath = std::move(path);
        _screenshotFrame = frame;
    }
    bool HasPendingScreenshot() const { return !_screenshotPath.empty(); }
    /// Draws only the frames a screenshot is taken of (headless screenshot runs: the others show nowhere).
    void SetDrawOnlyScreenshots(bool only) { _onlyScreenshots = only; }
    /// Empty after a screenshot was written, else why it was not.
    const std::string& LastScreenshotError() const { return _screenshotError; }
    int ScreenshotsTaken() const { return _screenshotsTaken; }
    /// Frames drawn since the system was added (the first one is logged with the time since SDL started).
    uint64_t FramesDrawn() const { return _framesDrawn; }

    /// Draws the frame without presenting it (tools that compose their own pictures use this too).
    void DrawFrame();
    void OnRender() override;
    /// Drawables drawn in the last frame.
    size_t LastDrawableCount() const { return _lastCount; }

private:
    struct Pass {
        int id, order;
        ScreenPass draw;
        std::function<bool(const Renderer&)> hidesWorld;
    };
    Renderer* _renderer;
    Camera _camera;
    SpriteSource _spriteSource;
    Color _background{120, 200, 240, 255};
    Color _bars{20, 24, 32, 255};
    std::vector<Pass> _passes;
    int _nextPassId = 1;
    std::vector<Drawable*> _drawables;
    size_t _lastCount = 0;
    std::string _screenshotPath;
    uint64_t _screenshotFrame = 0;
    std::string _screenshotError;
    int _screenshotsTaken = 0;
    bool _onlyScreenshots = false;
    uint64_t _framesDrawn = 0;
    std::function<void(float)> _onViewScale;
    float _notifiedScale = 0;
};

} // namespace engine::render
