#pragma once
// Forward declarations of the UI module.
namespace engine::ui {
struct PointerEvent;
class RectTransform;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class Button;
class Slider;
class SafeArea;
class UiSystem;
class EventSystem;
} // namespace engine::ui
