/*
 * Setters, pointer input and creation all pass through Set, which constrains the value, stores it,
 * moves the fill and handle anchors and then raises the event if asked. A pointer position becomes
 * a fraction of the rectangle's width and then a value in the range.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectUtility.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::Constrain(float v) const {
    // NaN would pass through std::clamp unchanged, so it is replaced first.
    if (!std::isfinite(v)) v = _min;
    v = std::clamp(v, _min, _max);
    if (_wholeNumbers) v = std::round(v);
    // Rounding can leave a fractional range: with a maximum of 2.6, 2.6 rounds to 3 and is brought
    // back to 2.6.
    return std::clamp(v, _min, _max);
}

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    _min = std::min(min, max);
    _max = std::max(min, max);
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::OnCreated() {
    // Content may have set the fields in any order: put them in shape once.
    if (!std::isfinite(_min) || !std::isfinite(_max)) _min = 0, _max = 1;
    if (_min > _max) std::swap(_min, _max);
    Set(_value, false);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float v, bool notify) {
    float c = Constrain(v);
    bool changed = c != _value;
    _value = c;
    // Runs even when the value is unchanged, because a new range moves its relative position. It
    // precedes the event, so listeners see finished state.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(_value);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }

bool Slider::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    const RectTransform* rt = GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || rt->Rect().w <= 0 || !ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return;
    // With x = -100 and w = 200, a local x of 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    float t = std::clamp((local.x - rt->Rect().x) / rt->Rect().w, 0.0f, 1.0f);
    SetValue(Lerp(_min, _max, t));
}

void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e); }
void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e); }

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

} // namespace engine::ui
