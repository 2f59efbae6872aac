#include "engine/render/SdlRenderer.h"

#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace engine::render {

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : _window(window), _renderer(renderer), _surface(surface) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    _fonts.Clear(); // its textures belong to this renderer
    _alive.reset();
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool vsync, std::string& error) {
    if (!window) {
        error = "no window to draw into";
        return nullptr;
    }
    Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("SDL_CreateRenderer failed: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, r, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, std::string& error) {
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
        SDL_FreeSurface(s);
        return nullptr;
    }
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
    return points > 0 ? static_cast<float>(OutputWidth()) / points : 1.0f;
}

void SdlRenderer::BeginFrame(Color clear) {
    _drawCount = 0;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::EndFrame() {
    if (!_surface) SDL_RenderPresent(_renderer);
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::string& path, std::string& error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error = "cannot load image '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) {
        error = "cannot make a texture of '" + path + "': " + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(w, h, t, path, _alive);
}

void SdlRenderer::Draw(const Texture& texture, const DrawQuad& q) {
    SDL_Texture* t = texture.Native();
    if (!t) return;
    SDL_SetTextureColorMod(t, q.tint.r, q.tint.g, q.tint.b);
    SDL_SetTextureAlphaMod(t, q.tint.a);
    SDL_SetTextureBlendMode(t, q.opaque && q.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_Rect src{q.source.x, q.source.y, q.source.w, q.source.h};
    SDL_FRect dst{q.dest.x, q.dest.y, q.dest.w, q.dest.h};
    int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    if (q.angleDegrees == 0 && flip == 0)
        SDL_RenderCopyF(_renderer, t, &src, &dst);
    else
        SDL_RenderCopyExF(_renderer, t, &src, &dst, q.angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++_drawCount;
}

void SdlRenderer::FillRect(const RectF& rect, Color c) {
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(_renderer, &r);
    ++_drawCount;
}

void SdlRenderer::DrawLine(Vec2 from, Vec2 to, Color c) {
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(_renderer, from.x, from.y, to.x, to.y);
    ++_drawCount;
}

void SdlRenderer::SetClip(std::optional<RectF> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
               static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlRenderer::DrawText(const std::string& text, float sizePixels, Vec2 pos, Color color, TextAlign align) {
    int w = 0, h = 0;
    SDL_Texture* t = _fonts.Get(_renderer, text, sizePixels, color, w, h);
    if (!t) return;
    float x = align == TextAlign::Left ? pos.x : align == TextAlign::Center ? pos.x - w * 0.5f : pos.x - w;
    SDL_SetTextureAlphaMod(t, color.a);
    SDL_FRect dst{std::round(x), std::round(pos.y), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(_renderer, t, nullptr, &dst);
    ++_drawCount;
}

Vec2 SdlRenderer::MeasureText(const std::string& text, float sizePixels) { return _fonts.Measure(text, sizePixels); }

bool SdlRenderer::SavePng(const std::string& path, std::string& error) {
    int w = OutputWidth(), h = OutputHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = std::string("cannot allocate a screenshot: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
    if (ok) {
        // The frame is opaque; a PNG with stray alpha would look washed out in viewers.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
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
