/*
 * Draws through an SDL renderer, for a window or an offscreen surface, with extra shortcuts when
 * that renderer is software. Draw chooses between direct drawing, scaled copies, plain SDL copies
 * and a batch of turned quads. The batch is held back, so other drawing, clip changes and saving
 * flush it first to keep the drawing order. Background loading decodes on other threads, but SDL
 * textures are made in TakeDecoded, at the start of a frame or in FinishLoading.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/DirectDraw.h"
#include "engine/render/PngSize.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace engine::render {

namespace {

// Reads a PNG into the pixel format every texture is kept in; nullptr with the error. Free it with
// FreeDecoded. A PNG of 8-bit RGBA is turned in place, so no second copy of the picture is made.
SDL_Surface* DecodeArgb(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot load image '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded;
    if (loaded->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(loaded)) {
        for (int y = 0; y < loaded->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(loaded->pixels) + y * loaded->pitch);
            for (int x = 0; x < loaded->w; ++x) {
                const Uint32 p = row[x];
                // Swaps red and blue and leaves alpha and green in place: 0x80112233 becomes
                // 0x80332211.
                row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        // This surface borrows the pixels, so freeing it does not free them; the loaded surface
        // must live as long as it does.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(loaded->pixels, loaded->w, loaded->h, 32, loaded->pitch,
                                                               SDL_PIXELFORMAT_ARGB8888);
        if (view) {
            view->userdata = loaded; // owns the pixels the view shows
            return view;
        }
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) error = "cannot convert image '" + path + "': " + SDL_GetError();
    return s;
}

void FreeDecoded(SDL_Surface* s) {
    if (!s) return;
    // Read before the surface is freed. It is null for a surface that owns its own pixels.
    auto* owner = static_cast<SDL_Surface*>(s->userdata);
    SDL_FreeSurface(s);
    if (owner) SDL_FreeSurface(owner);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : _window(window), _renderer(renderer), _surface(surface) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // The info call returns 0 on success; if it fails, the renderer is treated as not software and
    // the helpers below are not made.
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (_software) {
        _scaled = std::make_unique<ScaledCopyCache>(_renderer);
        // DirectDraw keeps using the scaled cache, so the cache is made first and outlives it in
        // the destructor.
        _direct = std::make_unique<DirectDraw>(_renderer, *_scaled);
        _fonts.SetReadableTextures(true);
    }
}

void SdlRenderer::DrewThroughSdl() {
    // Called after SDL drawing so that DirectDraw knows SDL has touched the frame; without a
    // software renderer it does nothing.
    if (_direct) _direct->MarkSdlDrawn();
}

SdlRenderer::~SdlRenderer() {
    for (Decoding& d : _decoding) // no decoder may outlive the renderer
        FreeDecoded(d.pixels.get());
    // Everything that holds SDL textures goes before SDL_DestroyRenderer, which frees the
    // renderer's remaining textures itself. Textures are created with _alive, so it is reset
    // before that call as well.
    _direct.reset();
    _scaled.reset();
    _fonts.Clear(); // its textures belong to this renderer
    _alive.reset();
    SDL_DestroyRenderer(_renderer);
    // Freed last, because the offscreen renderer draws into this surface. The window is not owned
    // and stays open.
    if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync, std::string& error) {
    if (!window) {
        error = "no window to draw into";
        return nullptr;
    }
    Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    // If no driver can be created with the wanted flags, the software one is tried, without vsync.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("SDL_CreateRenderer failed: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, std::string& error) {
    // Accepts sides from 1 to 16384, checked before any memory is allocated.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "offscreen size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("SDL_CreateRGBSurface failed: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        error = std::string("SDL_CreateSoftwareRenderer failed: ") + SDL_GetError();
        // No SdlRenderer exists yet to own the surface, so it is freed here.
        SDL_FreeSurface(s);
        return nullptr;
    }
    // From here on the new object owns both the renderer and the surface.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, r, s));
}

int SdlRenderer::OutputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

float SdlRenderer::PixelDensity() const {
    if (!_window) return 1.0f;
    int points = 0, ph = 0;
    SDL_GetWindowSize(_window, &points, &ph);
    // An output 2880 pixels wide in a window of 1440 points gives 2. A window reporting no width
    // counts as 1, which avoids dividing by zero.
    return points > 0 ? static_cast<float>(OutputWidth()) / points : 1.0f;
}

void SdlRenderer::BeginFrameUncleared() {
    FlushBatch();
    // Passing false takes only pictures that are already decoded, so a slow file does not hold up
    // the frame.
    if (!_decoding.empty()) TakeDecoded(false);
    _drawCount = 0;
    // A clip left over from the last frame would cut this one.
    SDL_RenderSetClipRect(_renderer, nullptr);
    // A window on the software renderer draws into the window's surface.
    if (_direct)
        _direct->Begin(!_directOn ? nullptr : _surface ? _surface : _window ? SDL_GetWindowSurface(_window) : nullptr);
}

void SdlRenderer::BeginFrame(Color clear) {
    // Runs first because it flushes leftovers and resets the counter and clip before the clear is
    // issued.
    BeginFrameUncleared();
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    DrewThroughSdl();
}

void SdlRenderer::EndFrame() {
    FlushBatch();
    // Ages the cache once per frame; copies that have gone unused are freed here.
    if (_scaled) _scaled->EndFrame();
    if (_surface)
        SDL_RenderFlush(_renderer); // the frame is in the surface when the frame ends
    else
        SDL_RenderPresent(_renderer);
}

// The surface stays with the caller. A null result comes with the error set, whichever way the
// texture was to be made.
SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface* s, const std::string& path, std::string& error) {
    SDL_Texture* t = nullptr;
    if (_software) {
        // Streaming, so the scaled copies can read its pixels.
        t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
            // A texture without its pixels is useless, so it is dropped and the shared error
            // branch below reports the failure.
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    } else {
        t = SDL_CreateTextureFromSurface(_renderer, s);
    }
    if (!t) {
        error = "cannot make a texture of '" + path + "': " + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::string& path, std::string& error) {
    SDL_Surface* s = DecodeArgb(path, error);
    if (!s) return nullptr;
    SDL_Texture* t = MakeTexture(s, path, error);
    // The size is copied out because the surface is freed before the Texture is built, whether or
    // not MakeTexture succeeded.
    const int w = s->w, h = s->h;
    FreeDecoded(s);
    if (!t) return nullptr;
    return std::make_shared<Texture>(w, h, t, path, _alive);
}

std::shared_ptr<Texture> SdlRenderer::LoadTextureInBackground(const std::string& path, std::string& error) {
    int w = 0, h = 0;
    // Reading the header first lets a missing or non-PNG file fail at once, and gives the texture
    // its size before decoding.
    if (!ReadPngSize(path, w, h, error)) return nullptr;
    auto texture = std::make_shared<Texture>(w, h, nullptr, path, _alive);
    // The path is captured by value, since the caller's string may be gone while the thread runs.
    // The thread makes just the surface, because SDL's render calls belong on the renderer's
    // thread.
    _decoding.push_back({texture, path, std::async(std::launch::async, [path] {
                             std::string decodeError;
                             SDL_Surface* s = DecodeArgb(path, decodeError);
                             if (!s) Log::Error("{}", decodeError);
                             // SDL keeps its error text per thread; a thread it did not start must free it.
                             SDL_TLSCleanup();
                             return s;
                         })});
    return texture;
}

void SdlRenderer::TakeDecoded(bool wait) {
    std::erase_if(_decoding, [this, wait](Decoding& d) {
        // A zero wait merely asks whether the result is ready; returning false keeps the entry for
        // a later call.
        if (!wait && d.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        SDL_Surface* s = d.pixels.get();
        // The list does not keep textures alive, so a picture whose texture was dropped meanwhile
        // is discarded.
        auto texture = d.texture.lock();
        if (s && texture) {
            // Callers were given the header's size at load time, so pixels of another size are
            // refused.
            if (s->w != texture->Width() || s->h != texture->Height()) {
                Log::Error("'{}' changed while it was loading; it is not drawn", d.path);
            } else {
                std::string error;
                if (SDL_Texture* t = MakeTexture(s, d.path, error)) {
                    Texture made(s->w, s->h, t, d.path, _alive);
                    // The waiting texture takes over the new one's contents with its own current
                    // scale passed along, so holders of the shared pointer see the picture without
                    // loading again.
                    texture->Adopt(made, texture->Scale());
                } else {
                    Log::Error("{}", error);
                }
            }
        }
        // Reached on success, failure and mismatch alike; a null surface is accepted.
        FreeDecoded(s);
        return true;
    });
}

void SdlRenderer::FinishLoading() { TakeDecoded(true); }

void SdlRenderer::Draw(const Texture& texture, const DrawQuad& quad) {
    SDL_Texture* t = texture.Native();
    // A texture whose pixels have not arrived is neither drawn nor counted.
    if (!t) return;
    ++_drawCount;
    DrawQuad q = quad;
    q.source = texture.PixelRect(quad.source);
    // Blending is skipped only if both picture and tint are opaque: an opaque picture with tint
    // alpha 128 still blends.
    const SDL_BlendMode blend = q.opaque && q.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (_direct && _direct->Active()) {
        // Quads waiting in the batch were drawn earlier, so they must reach the target before this
        // one.
        FlushBatch();
        if (_direct->Draw(texture, q, blend != SDL_BLENDMODE_NONE)) return;
        DrewThroughSdl(); // drawn below, the SDL way
    }
    // Whole turns count as upright: 720 degrees leaves a remainder of 0. Given corners take the
    // triangle path even at angle 0.
    if (q.corners || std::fmod(q.angleDegrees, 360.0f) != 0) {
        // Lone turned pictures are cheaper turned from a copy scaled once than through SDL's
        // per-pixel blended triangles; quads with shared corners (tiles) need the triangles to be seamless.
        if (!q.corners && _scaled) {
            FlushBatch();
            // When no copy can be made, the quad falls through to the batch.
            if (DrawTurnedCopy(texture, q, blend)) return;
        }
        AddToBatch(t, q, blend);
        return;
    }
    FlushBatch();
    DrawUpright(texture, q, blend);
}

void SdlRenderer::DrawUpright(const Texture& texture, const DrawQuad& q, SDL_BlendMode blend) {
    SDL_Texture* t = texture.Native();
    SDL_Rect src{q.source.x, q.source.y, q.source.w, q.source.h};
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    // The software renderer keeps whole pixels of the destination, cut the way it cuts them.
    const int w = static_cast<int>(q.dest.w), h = static_cast<int>(q.dest.h);
    // A picture drawn at its own size and unflipped needs no copy. A destination of 40.7 by 20.2
    // counts as 40 by 20 here.
    if (_scaled && (w != src.w || h != src.h || flip != 0)) {
        ScaledCopyCache::Key key{t, texture.Serial(), q.source, w, h, q.flipX, q.flipY};
        if (SDL_Texture* scaled = _scaled->Get(key)) {
            // The tint is not part of the key, so differently tinted draws share one copy and its
            // colour, alpha and blend mode are set anew each time.
            SDL_SetTextureColorMod(scaled, q.tint.r, q.tint.g, q.tint.b);
            SDL_SetTextureAlphaMod(scaled, q.tint.a);
            SDL_SetTextureBlendMode(scaled, blend);
            // The position is cut to whole pixels so that the copy lands pixel for pixel and is
            // not filtered again.
            const SDL_FRect dst{static_cast<float>(static_cast<int>(q.dest.x)),
                                static_cast<float>(static_cast<int>(q.dest.y)), static_cast<float>(w),
                                static_cast<float>(h)};
            SDL_RenderCopyF(_renderer, scaled, nullptr, &dst);
            return;
        }
    }
    // Reached without a scaled cache, when no copy is needed, or when the cache returned nullptr.
    SDL_SetTextureColorMod(t, q.tint.r, q.tint.g, q.tint.b);
    SDL_SetTextureAlphaMod(t, q.tint.a);
    SDL_SetTextureBlendMode(t, blend);
    SDL_FRect dst{q.dest.x, q.dest.y, q.dest.w, q.dest.h};
    if (flip == 0)
        SDL_RenderCopyF(_renderer, t, &src, &dst);
    else
        SDL_RenderCopyExF(_renderer, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Needs _scaled, which the caller checks. False means nothing was drawn.
bool SdlRenderer::DrawTurnedCopy(const Texture& texture, const DrawQuad& q, SDL_BlendMode blend) {
    const int w = static_cast<int>(q.dest.w), h = static_cast<int>(q.dest.h);
    ScaledCopyCache::Key key{texture.Native(), texture.Serial(), q.source, w, h, q.flipX, q.flipY};
    SDL_Texture* scaled = _scaled->Get(key);
    if (!scaled) return false;
    SDL_SetTextureColorMod(scaled, q.tint.r, q.tint.g, q.tint.b);
    SDL_SetTextureAlphaMod(scaled, q.tint.a);
    SDL_SetTextureBlendMode(scaled, blend);
    const SDL_FRect dst{q.dest.x, q.dest.y, static_cast<float>(w), static_cast<float>(h)};
    // The flips are already in the copy, so none are passed. The null centre makes SDL turn about
    // the middle of dst, matching DrawQuad::Corners.
    SDL_RenderCopyExF(_renderer, scaled, nullptr, &dst, q.angleDegrees, nullptr, SDL_FLIP_NONE);
    return true;
}

void SdlRenderer::AddToBatch(SDL_Texture* t, const DrawQuad& q, SDL_BlendMode blend) {
    // One geometry call takes one texture and one blend mode, so a change in either closes the
    // running batch.
    if (t != _batchTexture || blend != _batchBlend) {
        FlushBatch();
        _batchTexture = t;
        _batchBlend = blend;
    }
    std::array<Vec2, 4> at = q.Corners();
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (tw <= 0 || th <= 0) return;
    // Texture coordinates are fractions of the full texture: a source at x 32 and 16 wide in a
    // 128-pixel texture runs from 0.25 to 0.375.
    float u0 = static_cast<float>(q.source.x) / tw, u1 = static_cast<float>(q.source.x + q.source.w) / tw;
    float v0 = static_cast<float>(q.source.y) / th, v1 = static_cast<float>(q.source.y + q.source.h) / th;
    // Swapping the coordinates mirrors the picture while the screen corners stay put.
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);
    // The tint travels in the vertices, so quads of different colours can share a batch.
    const SDL_Color colour{q.tint.r, q.tint.g, q.tint.b, q.tint.a};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const int first = static_cast<int>(_vertices.size());
    for (int i = 0; i < 4; ++i)
        _vertices.push_back({{at[static_cast<size_t>(i)].x, at[static_cast<size_t>(i)].y}, colour, uv[i]});
    // Two triangles share the diagonal from corner 0 to corner 2; for the second quad first is 4,
    // giving 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + i);
}

void SdlRenderer::FlushBatch() {
    if (_vertices.empty()) return;
    // An upright draw may have left its tint on this texture, which would multiply with the vertex
    // colours.
    SDL_SetTextureColorMod(_batchTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(_batchTexture, 255);
    SDL_SetTextureBlendMode(_batchTexture, _batchBlend);
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    DrewThroughSdl();
    _vertices.clear();
    _indices.clear();
    // The next turned quad then sets texture and blend mode afresh.
    _batchTexture = nullptr;
}

void SdlRenderer::FillRect(const RectF& rect, Color c) {
    FlushBatch();
    // An opaque fill is a plain store; blending it would go through the per-pixel blend loop.
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(_renderer, &r);
    DrewThroughSdl();
    ++_drawCount;
}

void SdlRenderer::DrawLine(Vec2 from, Vec2 to, Color c) {
    FlushBatch();
    SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(_renderer, from.x, from.y, to.x, to.y);
    DrewThroughSdl();
    ++_drawCount;
}

void SdlRenderer::SetClip(std::optional<RectF> clip) {
    // Waiting quads belong to the old clip and must be drawn before it changes.
    FlushBatch();
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        if (_direct) _direct->SetClip(std::nullopt);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
    SDL_RenderSetClipRect(_renderer, &r);
    // Both drawing ways get the same whole-pixel rectangle, so they cut at the same edges.
    if (_direct) _direct->SetClip(RectI{r.x, r.y, r.w, r.h});
}

void SdlRenderer::DrawText(const std::string& text, float sizePixels, Vec2 pos, Color color, TextAlign align) {
    FlushBatch();
    int w = 0, h = 0;
    SDL_Texture* t = _fonts.Get(_renderer, text, sizePixels, color, w, h);
    if (!t) return;
    // Centred text 101 pixels wide at x 200 starts at 149.5, which is rounded to 150 below so the
    // glyphs stay on whole pixels.
    float x = align == TextAlign::Left ? pos.x : align == TextAlign::Center ? pos.x - w * 0.5f : pos.x - w;
    SDL_FRect dst{std::round(x), std::round(pos.y), static_cast<float>(w), static_cast<float>(h)};
    if (_direct && _direct->Blend(t, static_cast<int>(dst.x), static_cast<int>(dst.y), color.a)) {
        ++_drawCount;
        return;
    }
    // Only alpha is set here; the colour was already passed to the font cache with the text.
    SDL_SetTextureAlphaMod(t, color.a);
    SDL_RenderCopyF(_renderer, t, nullptr, &dst);
    DrewThroughSdl();
    ++_drawCount;
}

Vec2 SdlRenderer::MeasureText(const std::string& text, float sizePixels) { return _fonts.Measure(text, sizePixels); }

bool SdlRenderer::SavePng(const std::string& path, std::string& error) {
    // Without this, turned quads still waiting would be missing from the picture.
    FlushBatch();
    if (_surface && _surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(_surface)) {
        // Offscreen, the frame is already a surface of the right format: written as it is, no copy made.
        SDL_RenderFlush(_renderer);
        for (int y = 0; y < _surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) + y * _surface->pitch);
            // Changes the frame itself, not a copy: alpha becomes 255 and the colours stay.
            for (int x = 0; x < _surface->w; ++x) row[x] |= 0xFF000000u; // opaque, or viewers wash it out
        }
        if (IMG_SavePNG(_surface, path.c_str()) == 0) return true;
        error = "cannot write '" + path + "': " + IMG_GetError();
        return false;
    }
    int w = OutputWidth(), h = OutputHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = std::string("cannot allocate a screenshot: ") + SDL_GetError();
        return false;
    }
    // Reads back the whole output, so it has to run before EndFrame presents the frame.
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
    if (ok) {
        // The frame is opaque; a PNG with stray alpha would look washed out in viewers.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        // The pitch is in bytes and may exceed the row's width, so it is divided by 4 to step
        // through 32-bit pixels.
        auto* px = static_cast<Uint32*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
        if (!ok) error = "cannot write '" + path + "': " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace engine::render
