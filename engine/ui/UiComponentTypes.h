#pragma once

namespace engine::assets {
class ComponentRegistry;
}

namespace engine::ui {

/// Registers the UI components for templates and scenes, with their content fields:
///   RectTransform: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta (as {"x": .., "y": ..})
///   Canvas: referenceResolution, matchWidthOrHeight, sortingOrder
///   CanvasGroup: alpha, interactable, blocksRaycasts
///   Image: sprite (a name), color ("#rrggbb" or "#rrggbbaa"), raycastTarget, raycastPadding ([l, b, r, t])
///   Text: text, fontSize, alignment ("Left", "Center", "Right"), color, raycastTarget
///   Button: interactable, transition ("None", "ColorTint", "SpriteSwap"), targetGraphic (a node path)
///   Slider: minValue, maxValue, wholeNumbers, value, interactable, fillRect, handleRect (node paths)
///   SafeArea: no fields
void RegisterUiComponents(assets::ComponentRegistry& registry);

} // namespace engine::ui
