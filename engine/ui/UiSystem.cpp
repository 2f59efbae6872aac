/*
 * Keeps handles to the canvases and puts the root ones in one sorted order that layout, hit
 * testing and drawing share. Each frame begins with layout and then the pointer samples, so hit
 * tests see current positions. Rendering lays out again before the render system calls back into
 * Draw and HidesOutput through the screen pass. Because raycasts and drawing walk the same trees
 * in the same order, the first hit is the one drawn last, which is what the player sees on top.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui {

namespace {

// A nested canvas is reached through the tree of its root canvas, so only roots are listed;
// listing both would collect the nested graphics twice. The sorting order of a nested canvas
// therefore plays no part in SortedCanvases.
bool IsRootCanvas(const Canvas& c) {
    for (const Node* n = c.GetNode().Parent(); n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

/// Graphics of a tree in drawing order (hierarchy order, active nodes only).
void CollectGraphics(const Node& node, std::vector<Graphic*>& out) {
    // An inactive or dying node ends the walk for its whole subtree. A node's own graphics go in
    // before those of its children, so children draw over their parent.
    if (!node.IsActiveInHierarchy() || node.IsDestroying()) return;
    for (auto& c : node.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled() && !g->IsDestroying())
            out.push_back(g);
    for (auto& child : node.Children()) CollectGraphics(*child, out);
}

} // namespace

UiSystem::UiSystem(input::InputSystem* input, render::RenderSystem* render) : _input(input), _render(render) {
    // Both callbacks capture `this`, so the pass must not outlive this object; the destructor
    // removes it by the id kept here.
    if (_render)
        _passId = _render->AddScreenPass(
            SCREEN_PASS_ORDER, [this](render::Renderer& r) { Draw(r); },
            [this](const render::Renderer& r) { return HidesOutput(r); });
}

UiSystem::~UiSystem() {
    // A world takes its systems down from the highest order, so the render system may be gone already.
    if (_render && _passId && GetWorld().GetSystem<render::RenderSystem>() == _render)
        _render->RemoveScreenPass(_passId);
}

Vec2 UiSystem::ScreenSize() const {
    if (_render) {
        const render::Renderer& r = _render->GetRenderer();
        return {float(r.OutputWidth()), float(r.OutputHeight())};
    }
    if (_input) return {float(_input->Screen().pixelWidth), float(_input->Screen().pixelHeight)};
    return _screen;
}

void UiSystem::Register(Canvas& canvas) {
    // Keeps one handle per canvas. The scan in FindExistingCanvases can meet canvases that have
    // already registered, and a second handle would lay them out and draw them twice.
    for (auto& h : _canvases)
        if (h.Get() == &canvas) return;
    _canvases.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    // Also sweeps out handles whose canvas no longer exists, so the list does not keep them.
    std::erase_if(_canvases, [&](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (auto& h : _canvases)
        if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled() && !c->IsDestroying() && IsRootCanvas(*c))
            out.push_back(c);
    // Stable, so canvases of equal order stay in registration order: A(0), B(0), C(-1) becomes C,
    // A, B, and B is on top.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiSystem::FindExistingCanvases() {
    // Canvases enabled before this system was added did not register; find them once.
    if (_scanned) return;
    _scanned = true;
    std::vector<const Node*> stack;
    for (auto& scene : GetWorld().Scenes())
        for (auto& root : scene->Roots()) stack.push_back(root.get());
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // Nodes are visited whether active or not, but only enabled canvases are taken; the others
        // register themselves once they are enabled.
        for (Canvas* c : n->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) Register(*c);
        for (auto& child : n->Children()) stack.push_back(child.get());
    }
}

void UiSystem::LayoutAll() {
    // The scan has to come before the layout, or canvases enabled before this system existed would
    // miss their first one.
    FindExistingCanvases();
    Vec2 screen = ScreenSize();
    for (Canvas* c : SortedCanvases()) c->Layout(screen, _safeArea);
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) const {
    std::vector<Graphic*> hits;
    for (Canvas* c : SortedCanvases()) {
        std::vector<Graphic*> graphics;
        CollectGraphics(c->GetNode(), graphics);
        // The point is converted once per canvas, since each canvas has its own mapping from
        // screen to UI coordinates.
        Vec2 p = c->ScreenToUi(screen);
        for (Graphic* g : graphics)
            if (g->raycastTarget && CanvasGroup::BlocksRaycasts(g->GetNode()) && g->HitTest(p)) hits.push_back(g);
    }
    // Hits were gathered in drawing order, bottom first: background, panel, button becomes button,
    // panel, background. Raycast relies on this when it takes the front one.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Node* UiSystem::Raycast(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front()->GetNode();
}

Node* UiSystem::RaycastForEvents(Vec2 screen) const {
    if (Node* n = Raycast(screen)) return n;
    return _worldRaycaster ? _worldRaycaster(screen) : nullptr;
}

void UiSystem::OnBeginFrame() {
    LayoutAll();
    if (_input) _events.Process(_input->PointerSamples());
}

namespace {

struct Placed {
    Graphic* graphic;
    Canvas* canvas;
    float alpha;
};

// Everything drawn, in drawing order, starting at the last graphic that hides the whole output.
std::vector<Placed> Visible(const std::vector<Canvas*>& canvases, const render::RectF& output) {
    std::vector<Placed> all;
    size_t first = 0;
    for (Canvas* c : canvases) {
        std::vector<Graphic*> graphics;
        CollectGraphics(c->GetNode(), graphics);
        for (Graphic* g : graphics) {
            const float alpha = CanvasGroup::EffectiveAlpha(g->GetNode());
            // The index is taken before the push, so it points at the hiding graphic itself, and a
            // later one overrides it. With A, B, C where only B hides the output, first is 1: A is
            // dropped, B and C are drawn. If none hides it, first stays 0 and nothing is erased.
            if (g->HidesOutput(*c, alpha, output)) first = all.size();
            all.push_back({g, c, alpha});
        }
    }
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(first));
    return all;
}

} // namespace

void UiSystem::Draw(render::Renderer& renderer) {
    const render::RectF output{0, 0, static_cast<float>(renderer.OutputWidth()),
                               static_cast<float>(renderer.OutputHeight())};
    for (const Placed& p : Visible(SortedCanvases(), output)) p.graphic->Draw(renderer, *p.canvas, p.alpha);
}

bool UiSystem::HidesOutput(const render::Renderer& renderer) const {
    const render::RectF output{0, 0, static_cast<float>(renderer.OutputWidth()),
                               static_cast<float>(renderer.OutputHeight())};
    for (Canvas* c : SortedCanvases()) {
        std::vector<Graphic*> graphics;
        CollectGraphics(c->GetNode(), graphics);
        // One hiding graphic settles the answer, so this stops at the first, while Visible must go
        // on to the last.
        for (Graphic* g : graphics)
            if (g->HidesOutput(*c, CanvasGroup::EffectiveAlpha(g->GetNode()), output)) return true;
    }
    return false;
}

} // namespace engine::ui
