// Drawing a full level scene (background, tile map, every kind of object, animated characters, HUD) at
// 1920 x 1080 with SDL's software renderer, the level upright and turned 40°. In one run, each frame of
// ours is timed beside raw SDL drawing the very same quads, fills and texts one call each (the PNG
// textures as they load, SDL_RenderCopyF upright and SDL_RenderCopyExF turned, blended as SDL does by
// default, opaque fills unblended), and the frame's cost on the null renderer used for headless runs.
// ours_ms is our frame drawn right after raw SDL's; ours_next_frame_ms the one after it.
#include "tools/ArtScene.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <optional>

using namespace engine;
using namespace engine::render;

namespace {

constexpr int WIDTH = 1920, HEIGHT = 1080;

/// One drawing call of a frame, as the engine made it.
struct Call {
    enum class Kind { Quad, Fill, Line, Clip, Text } kind;
    std::string texture; // the image file of a quad
    DrawQuad quad;
    RectF rect;
    Color color;
    Vec2 from, to;
    std::optional<RectF> clip;
    std::string text;
    float size = 0;
    TextAlign align = TextAlign::Left;
};

/// Passes everything to the real renderer and, while `calls` is set, notes each call.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(SdlRenderer& inner) : _inner(inner) {}
    std::vector<Call>* calls = nullptr;

    int OutputWidth() const override { return _inner.OutputWidth(); }
    int OutputHeight() const override { return _inner.OutputHeight(); }
    void BeginFrame(Color clear) override {
        _clear = clear;
        _inner.BeginFrame(clear);
    }
    // The frame under an opaque backdrop is not cleared; raw SDL then skips the clear too.
    void BeginFrameUncleared() override {
        _clear.reset();
        _inner.BeginFrameUncleared();
    }
    void EndFrame() override { _inner.EndFrame(); }
    std::shared_ptr<Texture> LoadTexture(const std::string& path, std::string& error) override {
        return _inner.LoadTexture(path, error);
    }
    void Draw(const Texture& texture, const DrawQuad& quad) override {
        if (calls) calls->push_back({.kind = Call::Kind::Quad, .texture = texture.Source(), .quad = quad});
        _inner.Draw(texture, quad);
    }
    void FillRect(const RectF& rect, Color color) override {
        if (calls) calls->push_back({.kind = Call::Kind::Fill, .rect = rect, .color = color});
        _inner.FillRect(rect, color);
    }
    void DrawLine(Vec2 from, Vec2 to, Color color) override {
        if (calls) calls->push_back({.kind = Call::Kind::Line, .color = color, .from = from, .to = to});
        _inner.DrawLine(from, to, color);
    }
    void SetClip(std::optional<RectF> clip) override {
        if (calls) calls->push_back({.kind = Call::Kind::Clip, .clip = clip});
        _inner.SetClip(clip);
    }
    void DrawText(const std::string& text, float size, Vec2 pos, Color color, TextAlign align) override {
        if (calls)
            calls->push_back(
                {.kind = Call::Kind::Text, .color = color, .from = pos, .text = text, .size = size, .align = align});
        _inner.DrawText(text, size, pos, color, align);
    }
    Vec2 MeasureText(const std::string& text, float size) override { return _inner.MeasureText(text, size); }
    bool SavePng(const std::string& path, std::string& error) override { return _inner.SavePng(path, error); }
    std::optional<Color> Clear() const { return _clear; }

private:
    SdlRenderer& _inner;
    std::optional<Color> _clear;
};

/// Raw SDL on a surface of its own, replaying recorded calls one SDL call each.
class RawSdl {
public:
    RawSdl() {
        _target = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_target);
        _fonts.SetFontFile(TAMBLOR_GENERATED_DIR "/fonts/DejaVuSans-Bold.ttf");
    }
    ~RawSdl() {
        _fonts.Clear();
        for (auto& [path, t] : _textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_target);
    }
    RawSdl(const RawSdl&) = delete;
    RawSdl& operator=(const RawSdl&) = delete;

    void Replay(const std::vector<Call>& calls, std::optional<Color> clear) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(_renderer, nullptr);
        if (clear) {
            SDL_SetRenderDrawColor(_renderer, clear->r, clear->g, clear->b, clear->a);
            SDL_RenderClear(_renderer);
        }
        for (const Call& c : calls) switch (c.kind) {
            case Call::Kind::Quad:
                Quad(c);
                break;
            case Call::Kind::Fill: {
                SDL_SetRenderDrawBlendMode(_renderer, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                const SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
                SDL_RenderFillRectF(_renderer, &r);
                break;
            }
            case Call::Kind::Line:
                SDL_SetRenderDrawColor(_renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderDrawLineF(_renderer, c.from.x, c.from.y, c.to.x, c.to.y);
                break;
            case Call::Kind::Clip:
                if (c.clip) {
                    const SDL_Rect r{static_cast<int>(c.clip->x), static_cast<int>(c.clip->y),
                                     static_cast<int>(c.clip->w), static_cast<int>(c.clip->h)};
                    SDL_RenderSetClipRect(_renderer, &r);
                } else {
                    SDL_RenderSetClipRect(_renderer, nullptr);
                }
                break;
            case Call::Kind::Text: {
                int w = 0, h = 0;
                SDL_Texture* t = _fonts.Get(_renderer, c.text, c.size, c.color, w, h);
                if (!t) break;
                const float x = c.align == TextAlign::Left     ? c.from.x
                                : c.align == TextAlign::Center ? c.from.x - w * 0.5f
                                                               : c.from.x - w;
                SDL_SetTextureAlphaMod(t, c.color.a);
                const SDL_FRect dst{std::round(x), std::round(c.from.y), static_cast<float>(w), static_cast<float>(h)};
                SDL_RenderCopyF(_renderer, t, nullptr, &dst);
                break;
            }
            }
        SDL_RenderFlush(_renderer);
    }

private:
    void Quad(const Call& c) {
        SDL_Texture*& t = _textures[c.texture];
        if (!t) {
            SDL_Surface* image = IMG_Load(c.texture.c_str());
            t = SDL_CreateTextureFromSurface(_renderer, image);
            SDL_FreeSurface(image);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        const DrawQuad& q = c.quad;
        SDL_SetTextureColorMod(t, q.tint.r, q.tint.g, q.tint.b);
        SDL_SetTextureAlphaMod(t, q.tint.a);
        const SDL_Rect src{q.source.x, q.source.y, q.source.w, q.source.h};
        const SDL_FRect dst{q.dest.x, q.dest.y, q.dest.w, q.dest.h};
        const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        if (q.angleDegrees == 0 && flip == 0)
            SDL_RenderCopyF(_renderer, t, &src, &dst);
        else
            SDL_RenderCopyExF(_renderer, t, &src, &dst, q.angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    }

    SDL_Surface* _target;
    SDL_Renderer* _renderer;
    std::map<std::string, SDL_Texture*> _textures;
    FontCache _fonts;
};

// Each of our frames follows raw SDL's, whose target and textures have pushed ours out of the caches;
// a second frame of ours right after the first shows the cost when frames follow each other as in
// the game. The thread's own processor time too: on a busy machine the wall clock also counts the time
// the thread waited for a processor.
void TimeAgainstRawSdl(benchmark::State& state, World& world, RawSdl& raw, const std::vector<Call>& calls,
                       std::optional<Color> clear) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    double ours = 0, oursAgain = 0, plain = 0, oursCpu = 0, plainCpu = 0;
    std::vector<double> oursEach, plainEach;
    for (auto _ : state) {
        const double c0 = cpuMs();
        const auto t0 = Clock::now();
        world.Tick(1.0f / 60.0f);
        const auto t1 = Clock::now();
        oursCpu += cpuMs() - c0;
        world.Tick(1.0f / 60.0f);
        const auto t2 = Clock::now();
        const double c2 = cpuMs();
        raw.Replay(calls, clear);
        const auto t3 = Clock::now();
        plainCpu += cpuMs() - c2;
        ours += ms(t0, t1);
        oursAgain += ms(t1, t2);
        plain += ms(t2, t3);
        oursEach.push_back(ms(t0, t1));
        plainEach.push_back(ms(t2, t3));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n;
    state.counters["ours_next_frame_ms"] = oursAgain / n;
    state.counters["ours_cpu_ms"] = oursCpu / n;
    state.counters["raw_sdl_cpu_ms"] = plainCpu / n;
    state.counters["raw_sdl_ms"] = plain / n;
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
    // A shared machine's neighbours slow single frames down: the median frame is the steadier figure.
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["ours_median_ms"] = median(oursEach);
    state.counters["raw_sdl_median_ms"] = median(plainEach);
}

void BM_LevelFrame_Software1080p(benchmark::State& state) {
    const float turn = static_cast<float>(state.range(0));
    std::string error;
    auto sdl = SdlRenderer::CreateOffscreen(WIDTH, HEIGHT, error);
    if (!sdl) {
        state.SkipWithError(error.c_str());
        return;
    }
    sdl->Fonts().SetFontFile(TAMBLOR_GENERATED_DIR "/fonts/DejaVuSans-Bold.ttf");
    RecordingRenderer renderer(*sdl);
    World world;
    world.AddSystem<animation::AnimationSystem>(SystemOrder::Animation);
    auto& rs = world.AddSystem<RenderSystem>(SystemOrder::Render, renderer);
    tools::ArtScene scene;
    if (!tools::BuildArtScene(world, rs, TAMBLOR_CONTENT_DIR, TAMBLOR_GENERATED_DIR, scene, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    scene.level->SetLocalRotation(turn);
    world.Tick(1.0f / 60.0f);
    std::vector<Call> calls;
    renderer.calls = &calls;
    world.Tick(1.0f / 60.0f);
    renderer.calls = nullptr;
    RawSdl raw;
    raw.Replay(calls, renderer.Clear()); // loads its textures outside the timing

    TimeAgainstRawSdl(state, world, raw, calls, renderer.Clear());
    state.counters["quads"] = static_cast<double>(
        std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.kind == Call::Kind::Quad; }));
    state.counters["drawables"] = static_cast<double>(rs.LastDrawableCount());
}
BENCHMARK(BM_LevelFrame_Software1080p)->Arg(0)->Arg(40)->ArgName("turn")->Unit(benchmark::kMillisecond);

void BM_LevelFrame_NullRenderer(benchmark::State& state) {
    NullRenderer renderer(WIDTH, HEIGHT);
    World world;
    world.AddSystem<animation::AnimationSystem>(SystemOrder::Animation);
    auto& rs = world.AddSystem<RenderSystem>(SystemOrder::Render, renderer);
    tools::ArtScene scene;
    std::string error;
    if (!tools::BuildArtScene(world, rs, TAMBLOR_CONTENT_DIR, TAMBLOR_GENERATED_DIR, scene, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    scene.level->SetLocalRotation(40);
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    state.counters["drawables"] = static_cast<double>(rs.LastDrawableCount());
}
BENCHMARK(BM_LevelFrame_NullRenderer)->Unit(benchmark::kMicrosecond);

} // namespace
