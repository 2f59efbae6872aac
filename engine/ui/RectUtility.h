#pragma once
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

/// Projects a screen point (output pixels, y down) onto the plane of a rectangle and gives it in the
/// rectangle's local space (pivot at the origin). False if the rectangle is on no canvas.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);
/// The same point in world space (the UI world of the rectangle's canvas), at the rectangle's depth.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, Vec3& world);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);

} // namespace engine::ui
