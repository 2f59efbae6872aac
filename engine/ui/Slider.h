#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::assets {
template <class T> class ComponentType;
}

namespace engine::ui {

/// A horizontal slider from minValue (left) to maxValue (right). Pressing or dragging on it sets the
/// value under the pointer. The fill rectangle stretches from the left to the value; the handle
/// rectangle is anchored at the value.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    bool interactable = true;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    /// Raised with the new value whenever the value changes (not by SetValueWithoutNotify).
    Event<float> OnValueChanged;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    bool WholeNumbers() const { return _wholeNumbers; }
    /// Sets the range (swapped if reversed) and clamps the value into it.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the range.
    float NormalizedValue() const;
    bool IsInteractable() const;

    void OnCreated() override;
    /// Content fields (see RegisterUiComponents).
    static void DescribeFields(assets::ComponentType<Slider>& type);
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEvent& e);
    void UpdateVisuals();

    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    float _value = 0;
};

} // namespace engine::ui
