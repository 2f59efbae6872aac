/*
 * Turns pointer events into a visible state and a click event. The handlers set the pressed and
 * hovered flags, CurrentState combines them with interactability, and ApplyState shows the result
 * on the target image. It also runs after every frame, which picks up changes that come without a
 * pointer event, such as a canvas group turning interaction off.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Button::OnCreated() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    // Saved once, as the sprite that SpriteSwap returns to.
    if (Image* img = targetGraphic.Get()) _normalSprite = img->sprite;
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

// The order is the priority: a button both hovered and held is Pressed, and Disabled wins over
// both.
Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (_hovered) return State::Highlighted;
    return State::Normal;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    OnClick.Raise();
    return true;
}

// Without this, a button disabled while held would still look pressed when enabled again.
void Button::OnDisabled() { _pressed = _hovered = false; }

void Button::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    ApplyState();
}

void Button::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ApplyState();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    ApplyState();
}

void Button::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    ApplyState();
}

void Button::ApplyState() {
    State s = CurrentState();
    // Only on a change, so that scripts that set the image's sprite themselves keep it.
    if (_stateApplied && s == _shown) return;
    // _shown begins as Normal, so without this flag the first Normal state would count as
    // unchanged and its tint would never be set.
    _stateApplied = true;
    _shown = s;
    Image* img = targetGraphic.Get();
    if (!img) return;
    if (transition == Transition::ColorTint) {
        const ColorBlock& c = colors;
        img->SetStateTint(s == State::Disabled      ? c.disabledColor
                          : s == State::Pressed     ? c.pressedColor
                          : s == State::Highlighted ? c.highlightedColor
                                                    : c.normalColor);
    } else if (transition == Transition::SpriteSwap) {
        const render::Sprite* swap = s == State::Disabled      ? &spriteState.disabledSprite
                                     : s == State::Pressed     ? &spriteState.pressedSprite
                                     : s == State::Highlighted ? &spriteState.highlightedSprite
                                                               : nullptr;
        // Normal has no entry in spriteState, hence the null above and the saved sprite here.
        if (s == State::Normal)
            img->sprite = _normalSprite;
        else if (swap && swap->IsValid())
            img->sprite = *swap;
    }
}

} // namespace engine::ui
