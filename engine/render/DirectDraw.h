#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBlit.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::render {

class ScaledCopyCache;

/// SDL's software renderer draws into a surface in memory; pictures are copied, blended and turned
/// straight into its pixels here, which spares SDL's temporary surfaces (a turned copy makes three),
/// its per-call setup and its non-temporal stores that push every small copy out of the cache. The
/// picture is SDL's: upright copies blend with its rounding; turned tiles are read nearest as SDL's
/// triangles are, turned pictures linearly as its turned copies are.
class DirectDraw {
public:
    DirectDraw(SDL_Renderer* renderer, ScaledCopyCache& scaled) : _renderer(renderer), _scaled(scaled) {}

    /// The frame's target, or nullptr (then nothing is drawn here). Only 32-bit targets with red, green
    /// and blue where ARGB8888 has them, whose pixels need no lock.
    void Begin(SDL_Surface* target);
    bool Active() const { return _target.has_value(); }
    void SetClip(std::optional<RectI> clip) { _clip = clip; }
    /// Something was drawn through SDL since; its queued work must land before ours.
    void MarkSdlDrawn() { _sdlPending = true; }
    /// Draws the quad (its source already in texture pixels); false when it is not one drawn here
    /// (tinted, or a texture whose pixels cannot be read), so the caller draws it the SDL way.
    bool Draw(const Texture& texture, const DrawQuad& quad, bool blend);
    /// Blends a whole streaming texture 1:1 at (x, y) (a text), faded by `fade`; false when it is not one
    /// drawn here.
    bool Blend(SDL_Texture* texture, int x, int y, uint8_t fade);

private:
    RectI Clip() const;
    /// The part of a region that is not clear, found once per picture and region.
    RectI Visible(const Texture& texture, const software::ConstPixels& pixels, const RectI& region);
    void FlushSdl();

    SDL_Renderer* _renderer;
    ScaledCopyCache& _scaled;
    std::optional<software::Pixels> _target;
    std::optional<RectI> _clip;
    bool _sdlPending = false;
    std::map<std::tuple<uint64_t, int, int, int, int>, RectI> _visible;
};

} // namespace engine::render
