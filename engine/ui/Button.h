#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

/// How a button shows its state on its target image.
enum class Transition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    render::Color normalColor = render::Color::White();
    render::Color highlightedColor{245, 245, 245, 255};
    render::Color pressedColor{200, 200, 200, 255};
    render::Color disabledColor{200, 200, 200, 128};
};

/// Sprites shown instead of the image's own one; an invalid sprite keeps the image's.
struct SpriteState {
    render::Sprite highlightedSprite;
    render::Sprite pressedSprite;
    render::Sprite disabledSprite;
};

/// A clickable control. A click (down and up on it) raises OnClick if the button is interactable and
/// no canvas group above it forbids interaction. The target image defaults to the image on its node.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Handle<Image> targetGraphic;

    Event<> OnClick;

    bool IsInteractable() const;
    State CurrentState() const;
    /// Raises OnClick as a click would (keyboard or gamepad submit); false if not interactable.
    bool Press();

    void OnCreated() override;
    void OnAfterFrame() override { ApplyState(); }
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

private:
    void ApplyState();
    bool _pressed = false;
    bool _hovered = false;
    bool _stateApplied = false;
    State _shown = State::Normal;
    render::Sprite _normalSprite;
};

} // namespace engine::ui
