/*
 * Composes a frame from the world's drawables and the screen passes, and decides when a frame is
 * saved or skipped. OnRender wraps DrawFrame with the screenshot work and the final EndFrame,
 * while DrawFrame can also be called alone. Both bring the camera up to date with the output size.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <SDL_timer.h>

#include <algorithm>

namespace engine::render {

int RenderSystem::AddScreenPass(int order, ScreenPass pass, std::function<bool(const Renderer&)> hidesWorld) {
    int id = _nextPassId++;
    _passes.push_back({id, order, std::move(pass), std::move(hidesWorld)});
    // Passes of equal order keep the order in which they were added, since the new one starts at
    // the back and the sort is stable.
    std::stable_sort(_passes.begin(), _passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveScreenPass(int id) {
    std::erase_if(_passes, [id](const Pass& p) { return p.id == id; });
}

void RenderSystem::DrawFrame() {
    Renderer& r = *_renderer;
    _camera.SetOutputSize(r.OutputWidth(), r.OutputHeight());
    const RectF vp = _camera.Viewport();
    // The list holds plain pointers, so it is rebuilt for this frame instead of trusting drawables
    // from the last one.
    _drawables.clear();
    _lastCount = 0;
    // One pass answering true is enough; the drawable list then stays empty.
    const bool hidden =
        std::any_of(_passes.begin(), _passes.end(), [&r](const Pass& p) { return p.hidesWorld && p.hidesWorld(r); });
    if (!hidden) {
        // Hierarchy order of the active scene, then the persistent one (a scene still loading in the
        // background is not drawn); a stable sort keeps that order within a sorting order.
        World& world = GetWorld();
        Scene* scenes[2] = {&world.ActiveScene(), &world.PersistentScene()};
        // When the active scene is the persistent one it is visited once, or its drawables would
        // be drawn twice.
        for (size_t i = 0; i < (scenes[0] == scenes[1] ? 1u : 2u); ++i) {
            if (scenes[i]->IsUnloading()) continue;
            for (auto& root : scenes[i]->Roots())
                for (Drawable* d : root->GetComponentsInChildren<Drawable>())
                    if (d->IsActiveAndEnabled()) _drawables.push_back(d);
        }
        std::stable_sort(_drawables.begin(), _drawables.end(),
                         [](const Drawable* a, const Drawable* b) { return a->SortingOrder() < b->SortingOrder(); });
        // The listener runs before any drawing, so what it changes applies to this frame. A frame
        // without drawables leaves the remembered scale alone, and the change is reported when
        // there is something to draw.
        if (!_drawables.empty() && _onViewScale && _camera.PixelsPerUnit() != _notifiedScale) {
            _notifiedScale = _camera.PixelsPerUnit();
            _onViewScale(_notifiedScale);
        }
    }
    // A view that fills the output leaves no bars: one clear does for both, and none is needed under
    // an opaque backdrop that covers it all.
    const bool noBars = vp.x <= 0 && vp.y <= 0 && vp.x + vp.w >= static_cast<float>(r.OutputWidth()) &&
                        vp.y + vp.h >= static_cast<float>(r.OutputHeight());
    // After the sort the front drawable is the first one drawn, so its covering the view makes a
    // clear pointless.
    if (noBars && !_drawables.empty() && _drawables.front()->CoversView(_camera))
        r.BeginFrameUncleared();
    else
        r.BeginFrame(noBars ? _background : _bars);
    // With bars the whole output was cleared to the bar colour, so the view needs its own fill; a
    // hidden world needs none because a pass covers it.
    if (!noBars && !hidden) r.FillRect(vp, _background);

    if (!_drawables.empty()) {
        r.SetClip(vp);
        for (Drawable* d : _drawables) {
            if (!d->FillsBars()) {
                d->Draw(r, _camera);
                continue;
            }
            // A backdrop that fills the bars too is drawn unclipped.
            r.SetClip(std::nullopt);
            d->Draw(r, _camera);
            r.SetClip(vp);
        }
        r.SetClip(std::nullopt);
    }
    _lastCount = _drawables.size();
    for (size_t i = 0; i < _passes.size(); ++i) _passes[i].draw(r);
}

void RenderSystem::OnRender() {
    // RequestScreenshot sets the frame to 0, which makes it due at the next render.
    const bool shotDue = !_screenshotPath.empty() && GetWorld().GetTime().FrameCount() >= _screenshotFrame;
    if (_onlyScreenshots && !shotDue) {
        // A skipped frame neither begins nor ends on the renderer, but the camera still follows
        // the output size.
        _camera.SetOutputSize(_renderer->OutputWidth(), _renderer->OutputHeight());
        _lastCount = 0;
        return;
    }
    if (shotDue) _renderer->FinishLoading(); // a screenshot shows every picture
    DrawFrame();
    if (++_framesDrawn == 1) Log::Info("First frame drawn {} ms after start-up", SDL_GetTicks64());
    if (shotDue) {
        std::string error;
        if (_renderer->SavePng(_screenshotPath, error)) {
            _screenshotError.clear();
            ++_screenshotsTaken;
            Log::Info("Screenshot written to {}", _screenshotPath);
        } else {
            _screenshotError = error;
            Log::Error("Screenshot failed: {}", error);
        }
        // The request is dropped after a failure too, so it is not tried again each frame.
        _screenshotPath.clear();
    }
    // Comes after SavePng, which needs the frame's pixels before they are presented.
    _renderer->EndFrame();
}

} // namespace engine::render
