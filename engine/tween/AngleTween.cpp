/*
 * Interpolates an angle: Prepare reads the start through the getter and fixes the signed change,
 * then Apply adds an eased share of that change and hands the result to the setter.
 */
#include "engine/tween/AngleTween.h"

#include <cmath>

namespace engine::tween {

float WrapDegrees(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    return r >= 360.0f ? 0.0f : r; // -1e-8 + 360 rounds to 360
}

float ShortestTurn(float fromDegrees, float toDegrees) {
    float turn = std::fmod(toDegrees - fromDegrees, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

AngleTween::AngleTween(std::function<float()> getter, std::function<void(float)> setter, float end, double duration,
                       RotateMode mode)
    : _get(std::move(getter)), _set(std::move(setter)), _end(std::isfinite(end) ? end : 0),
      _duration(duration > 0 ? duration : 0), _mode(mode) {}

void AngleTween::Prepare() {
    _from = _get();
    // From 350 to 10 the difference of -340 becomes a turn of 20, so the angle runs from 350 to
    // 370 and Apply writes 370 as 10.
    _change = _mode == RotateMode::Shortest ? ShortestTurn(_from, _end) : _end - _from;
}

void AngleTween::Apply(double position) {
    const bool shortest = _mode == RotateMode::Shortest;
    // Writes the end itself, free of the rounding in _from + _change.
    if (position >= 1) {
        _set(shortest ? WrapDegrees(_end) : _end);
        return;
    }
    float angle = _from + _change * Evaluate(GetEase(), static_cast<float>(position));
    _set(shortest ? WrapDegrees(angle) : angle);
}

} // namespace engine::tween
