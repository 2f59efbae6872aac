#pragma once
#include "engine/core/Math.h"
#include "engine/render/Types.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine::render {

class Texture;
struct Sprite;

/// One textured quad in screen pixels (y down). The angle turns it clockwise on screen about the
/// centre of dst; flips mirror the source region.
struct DrawQuad {
    RectI source;
    RectF dest;
    float angleDegrees = 0;
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
    /// The source pixels are all opaque, so the quad may be copied without blending.
    bool opaque = false;
    /// Screen corners of a turned quad (those of the source's top-left, top-right, bottom-right and
    /// bottom-left), when the caller has them exactly: neighbours that share corners then meet without a
    /// seam. dest and angleDegrees must still describe the same quad.
    std::optional<std::array<Vec2, 4>> corners;

    /// The screen corners in that order: the given ones, or dest turned clockwise about its centre.
    std::array<Vec2, 4> Corners() const;
};

/// The drawing backend. Everything is in output pixels, which on a high-density screen are more than
/// the window's points (see PixelDensity). One frame: BeginFrame, draws, optionally SavePng, EndFrame.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Size of the drawable area in pixels.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
    /// Output pixels per window point (1 on ordinary screens, 2 or more on high-density ones).
    virtual float PixelDensity() const { return 1.0f; }

    /// Clears the whole output to the colour.
    virtual void BeginFrame(Color clear) = 0;
    /// Begins a frame whose first drawing covers the whole output, so nothing is cleared.
    virtual void BeginFrameUncleared() { BeginFrame(Color::Black()); }
    /// Shows the frame (a window) or does nothing (offscreen and null targets).
    virtual void EndFrame() = 0;

    /// Loads a PNG; on failure returns nullptr and sets the error (naming the file).
    virtual std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string& error) = 0;
    /// The same, but the pixels may arrive later (decoded on another thread): the texture has its size
    /// at once and draws nothing until its pixels are in. A file that fails to decode then is logged.
    virtual std::shared_ptr<Texture> LoadTextureInBackground(const std::string& path, std::string& error) {
        return LoadTexture(path, error);
    }
    /// Waits for every texture still loading (before a frame that must show them, such as a screenshot).
    virtual void FinishLoading() {}

    virtual void Draw(const Texture& texture, const DrawQuad& quad) = 0;
    virtual void FillRect(const RectF& rect, Color color) = 0;
    virtual void DrawLine(Vec2 from, Vec2 to, Color color) = 0;
    /// Restricts drawing to the rectangle; nullopt lifts the restriction.
    virtual void SetClip(std::optional<RectF> clip) = 0;

    /// Draws one line of UTF-8 text with its top at pos.y, aligned about pos.x. Size in pixels.
    virtual void DrawText(const std::string& text, float sizePixels, Vec2 pos, Color color,
                          TextAlign align = TextAlign::Left) = 0;
    /// Width and height in pixels of the text as DrawText would draw it.
    virtual Vec2 MeasureText(const std::string& text, float sizePixels) = 0;

    /// Draws a sprite into a screen rectangle (UI): tinted, turned clockwise by angleDegrees about its centre.
    void DrawSprite(const Sprite& sprite, const RectF& dest, Color tint = Color::White(), float angleDegrees = 0);

    /// Writes the pixels drawn so far in this frame to a PNG file.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;

    /// Draw calls (quads, rectangles, lines, texts) since the last BeginFrame.
    size_t DrawCount() const { return _drawCount; }

protected:
    size_t _drawCount = 0;
};

} // namespace engine::render
