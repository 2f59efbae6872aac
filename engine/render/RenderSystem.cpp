#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine::render {

int RenderSystem::AddScreenPass(int order, ScreenPass pass) {
    int id = _nextPassId++;
    _passes.push_back({id, order, std::move(pass)});
    std::stable_sort(_passes.begin(), _passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveScreenPass(int id) {
    std::erase_if(_passes, [id](const Pass& p) { return p.id == id; });
}

void RenderSystem::DrawFrame() {
    Renderer& r = *_renderer;
    _camera.SetOutputSize(r.OutputWidth(), r.OutputHeight());
    r.BeginFrame(_bars);
    RectF vp = _camera.Viewport();
    r.FillRect(vp, _background);

    // Hierarchy order of the active scene, then the persistent one (a scene still loading in the
    // background is not drawn); a stable sort keeps that order within a sorting order.
    _drawables.clear();
    World& world = GetWorld();
    Scene* scenes[2] = {&world.ActiveScene(), &world.PersistentScene()};
    for (size_t i = 0; i < (scenes[0] == scenes[1] ? 1u : 2u); ++i) {
        if (scenes[i]->IsUnloading()) continue;
        for (auto& root : scenes[i]->Roots())
            for (Drawable* d : root->GetComponentsInChildren<Drawable>())
                if (d->IsActiveAndEnabled()) _drawables.push_back(d);
    }
    std::stable_sort(_drawables.begin(), _drawables.end(),
                     [](const Drawable* a, const Drawable* b) { return a->SortingOrder() < b->SortingOrder(); });
    r.SetClip(vp);
    for (Drawable* d : _drawables) {
        if (!d->FillsBars()) {
            d->Draw(r, _camera);
            continue;
        }
        r.SetClip(std::nullopt);
        d->Draw(r, _camera);
        r.SetClip(vp);
    }
    r.SetClip(std::nullopt);
    _lastCount = _drawables.size();

    for (size_t i = 0; i < _passes.size(); ++i) _passes[i].draw(r);
}

void RenderSystem::OnRender() {
    DrawFrame();
    if (!_screenshotPath.empty() && GetWorld().GetTime().FrameCount() >= _screenshotFrame) {
        std::string error;
        if (_renderer->SavePng(_screenshotPath, error)) {
            _screenshotError.clear();
            ++_screenshotsTaken;
            Log::Info("Screenshot written to {}", _screenshotPath);
        } else {
            _screenshotError = error;
            Log::Error("Screenshot failed: {}", error);
        }
        _screenshotPath.clear();
    }
    _renderer->EndFrame();
}

} // namespace engine::render
