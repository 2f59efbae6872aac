#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Types.h"
#include "engine/ui/EventSystem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine::input {
class InputSystem;
}
namespace engine::render {
class Renderer;
class RenderSystem;
} // namespace engine::render

namespace engine::ui {

class Canvas;
class Graphic;

/// Lays out every canvas, delivers the primary pointer to the UI and draws the canvases over the world.
/// Add it with SystemOrder::Ui. Each frame, in OnBeginFrame (after the input system): layout, then the
/// pointer samples of the frame go through the event system. Before rendering: layout again, and a
/// screen pass of the render system draws the canvases in sorting order, each tree in hierarchy order.
/// The screen size comes from the renderer when there is one, else from the input system's screen.
class UiSystem final : public WorldSystem {
public:
    static constexpr int SCREEN_PASS_ORDER = 100;

    explicit UiSystem(input::InputSystem* input = nullptr, render::RenderSystem* render = nullptr);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// Used when there is neither a renderer nor an input system.
    void SetScreenSize(Vec2 pixels) { _screen = pixels; }
    Vec2 ScreenSize() const;
    /// The safe area in screen pixels (y down); empty: the whole screen.
    void SetSafeArea(render::RectF area) { _safeArea = area; }

    void LayoutAll();
    /// The topmost raycast target under a screen point (output pixels, y down), or null.
    Node* Raycast(Vec2 screen) const;
    /// Every raycast target under the point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screen) const;
    /// Draws every canvas (the screen pass calls this), from the topmost graphic that hides the whole
    /// output on (what it hides is not drawn).
    void Draw(render::Renderer& renderer);
    /// Whether a graphic hides the whole output this frame (an opaque loading screen): then nothing
    /// under it, the world included, needs drawing.
    bool HidesOutput(const render::Renderer& renderer) const;

    /// Finds a scene node under a screen point for pointer events that miss the UI (colliders in the
    /// level, see MakeColliderRaycaster); none by default.
    using WorldRaycaster = std::function<Node*(Vec2 screen)>;
    void SetWorldRaycaster(WorldRaycaster raycaster) { _worldRaycaster = std::move(raycaster); }
    /// The UI target under the point, else what the world raycaster finds.
    Node* RaycastForEvents(Vec2 screen) const;

    /// Where images find the sprites content names (an atlas); without one, named sprites stay empty.
    using SpriteSource = std::function<const render::Sprite*(std::string_view name)>;
    void SetSpriteSource(SpriteSource source) { _spriteSource = std::move(source); }
    /// The named sprite, or nullptr.
    const render::Sprite* FindSprite(std::string_view name) const {
        return _spriteSource ? _spriteSource(name) : nullptr;
    }

    EventSystem& Events() { return _events; }
    /// True if a UI target is under the screen point (game code ignores taps there).
    bool IsPointerOverUi(Vec2 screen) const { return Raycast(screen) != nullptr; }

    void OnBeginFrame() override;
    void OnRender() override { LayoutAll(); }

    // Canvases register themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    std::vector<Canvas*> SortedCanvases() const;
    void FindExistingCanvases();

    input::InputSystem* _input;
    render::RenderSystem* _render;
    int _passId = 0;
    bool _scanned = false;
    Vec2 _screen{1920, 1080};
    render::RectF _safeArea{};
    WorldRaycaster _worldRaycaster;
    SpriteSource _spriteSource;
    std::vector<Handle<Canvas>> _canvases;
    EventSystem _events{*this};
};

} // namespace engine::ui
