/*
 * Draws pictures directly into the pixels of SDL's software target. Begin decides for the frame
 * whether the target qualifies; Draw and Blend then lock a source texture for reading, flush SDL's
 * queued work if needed, and write within the clip. They return false only before touching the
 * target, so the caller can draw the same picture through SDL. After any such SDL drawing
 * MarkSdlDrawn must be called, or the next direct picture could land beneath it.
 */
#include "engine/render/DirectDraw.h"

#include "engine/render/ScaledCopyCache.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// A streaming texture's pixels for reading; unlocked when it goes.
class ReadLock {
public:
    explicit ReadLock(SDL_Texture* texture) : _texture(texture) {
        Uint32 format = 0;
        int access = 0;
        if (SDL_QueryTexture(texture, &format, &access, &pixels.width, &pixels.height) != 0 ||
            format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
            return;
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &data, &pitch) != 0) return;
        _locked = true;
        pixels.data = static_cast<const uint32_t*>(data);
        // SDL gives the pitch in bytes; the pixel views count it in 32-bit pixels.
        pixels.pitch = pitch / 4;
    }
    ~ReadLock() {
        if (_locked) SDL_UnlockTexture(_texture);
    }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;
    bool Ok() const { return _locked; }
    software::ConstPixels pixels;

private:
    SDL_Texture* _texture;
    bool _locked = false;
};

bool Inside(const RectI& r, const software::ConstPixels& p) {
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= p.width && r.y + r.h <= p.height;
}

} // namespace

void DirectDraw::Begin(SDL_Surface* target) {
    // The clip is dropped along with the target, so SetClip has to follow Begin. The stored view
    // points into the surface's own pixels, so the surface must outlive the frame's drawing.
    _target.reset();
    _clip.reset();
    _sdlPending = true; // the clear
    if (!target || SDL_MUSTLOCK(target) || target->format->BytesPerPixel != 4) return;
    const Uint32 f = target->format->format;
    if (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888) return;
    _target = software::Pixels{static_cast<uint32_t*>(target->pixels), target->pitch / 4, target->w, target->h};
}

// Reads the target when no clip is set, so callers check first that there is one.
RectI DirectDraw::Clip() const { return _clip ? *_clip : RectI{0, 0, _target->width, _target->height}; }

RectI DirectDraw::Visible(const Texture& texture, const software::ConstPixels& pixels, const RectI& region) {
    // The serial identifies the picture, so found bounds are reused for as long as the serial and
    // region stay the same.
    const auto key = std::make_tuple(texture.Serial(), region.x, region.y, region.w, region.h);
    if (auto it = _visible.find(key); it != _visible.end()) return it->second;
    if (_visible.size() > 4096) _visible.clear(); // pictures come and go; the ones drawn come back at once
    return _visible[key] = software::VisibleBounds(pixels, region);
}

bool DirectDraw::Blend(SDL_Texture* texture, int x, int y, uint8_t fade) {
    if (!_target) return false;
    ReadLock source(texture);
    if (!source.Ok()) return false;
    // Flushed only once the source is known to be readable, so a refused picture leaves SDL's
    // queue alone.
    FlushSdl();
    software::Copy(source.pixels, {0, 0, source.pixels.width, source.pixels.height}, *_target, x, y, Clip(), true,
                   fade);
    return true;
}

void DirectDraw::FlushSdl() {
    // A run of direct draws pays for one flush at most, until SDL is marked as used again.
    if (!_sdlPending) return;
    SDL_RenderFlush(_renderer);
    _sdlPending = false;
}

bool DirectDraw::Draw(const Texture& texture, const DrawQuad& q, bool blend) {
    if (!_target || q.tint != Color::White()) return false;
    SDL_Texture* t = texture.Native();
    // Whole turns count as upright: 360 and 720 degrees leave a remainder of 0, 90 does not.
    const bool turned = q.corners || std::fmod(q.angleDegrees, 360.0f) != 0;
    // Whole pixels of the destination, cut the way SDL's software renderer cuts them.
    const int x = static_cast<int>(q.dest.x), y = static_cast<int>(q.dest.y);
    const int w = static_cast<int>(q.dest.w), h = static_cast<int>(q.dest.h);
    // Upright but resized or mirrored: the cached copy already has the final size and orientation,
    // so it is copied 1:1.
    if (!turned && (w != q.source.w || h != q.source.h || q.flipX || q.flipY)) {
        SDL_Texture* scaled = _scaled.Get({t, texture.Serial(), q.source, w, h, q.flipX, q.flipY});
        if (!scaled) return false;
        ReadLock copy(scaled);
        if (!copy.Ok()) return false;
        FlushSdl();
        software::Copy(copy.pixels, {0, 0, w, h}, *_target, x, y, Clip(), blend);
        return true;
    }
    ReadLock source(t);
    if (!source.Ok() || !Inside(q.source, source.pixels)) return false;
    FlushSdl();
    // Blended, the clear margins of a picture change nothing: only the rest is read.
    const RectI seen = blend ? Visible(texture, source.pixels, q.source) : q.source;
    // Nothing visible still counts as drawn; false would make the caller draw it again through
    // SDL.
    if (seen.w == 0) return true;
    if (!turned) {
        // Shifts the target by the margin cut off: with the source at x 32, visible from 40 and
        // drawn at 100, the copy starts at 108.
        software::Copy(source.pixels, seen, *_target, x + seen.x - q.source.x, y + seen.y - q.source.y, Clip(), blend);
        return true;
    }
    std::array<Vec2, 4> at = q.Corners();
    // A mirrored picture puts the source's corners at the other side of the quad.
    if (q.flipX) at = {at[1], at[0], at[3], at[2]};
    // Works on the corners as flipX left them, so both flips together amount to a half turn of the
    // order: 2, 3, 0, 1.
    if (q.flipY) at = {at[3], at[2], at[1], at[0]};
    RectI part = q.source;
    if (blend) {
        // The visible part and a texel around it (read by the linear filter at its edge), its corners
        // where the whole picture puts them.
        const int x0 = std::max(seen.x - 1, q.source.x), y0 = std::max(seen.y - 1, q.source.y);
        // Visible columns 10 to 29 of a 64 wide source give x0 = 9 and x1 = 31, a part 22 wide.
        // The clamps keep neighbouring pictures of a shared texture out.
        const int x1 = std::min(seen.x + seen.w + 1, q.source.x + q.source.w),
                  y1 = std::min(seen.y + seen.h + 1, q.source.y + q.source.h);
        // Maps a source pixel onto the quad from corner 0 along the edges to corners 1 and 3.
        // Corner 2 is not read, so this relies on the quad being a parallelogram.
        auto place = [&](int px, int py) {
            const float s = static_cast<float>(px - q.source.x) / static_cast<float>(q.source.w);
            const float tv = static_cast<float>(py - q.source.y) / static_cast<float>(q.source.h);
            return Vec2{at[0].x + s * (at[1].x - at[0].x) + tv * (at[3].x - at[0].x),
                        at[0].y + s * (at[1].y - at[0].y) + tv * (at[3].y - at[0].y)};
        };
        at = {place(x0, y0), place(x1, y0), place(x1, y1), place(x0, y1)};
        part = {x0, y0, x1 - x0, y1 - y0};
    }
    software::DrawQuad(source.pixels, part, at, *_target, Clip(), blend,
                       q.corners ? software::Sampling::Nearest : software::Sampling::Linear);
    return true;
}

} // namespace engine::render
