#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::tween {

enum class RotateMode {
    Shortest, // the shorter way round (at most 180 degrees); angles written are wrapped into [0, 360)
    Full,     // exactly from the start angle to the end angle as numbers: 0 to 720 turns twice
};

/// The signed turn of at most 180 degrees from one angle to another (180 exactly stays positive).
float ShortestTurn(float fromDegrees, float toDegrees);
/// The angle in [0, 360).
float WrapDegrees(float degrees);

/// Tweens an angle in degrees through a getter and a setter.
class AngleTween final : public Tween {
public:
    AngleTween(std::function<float()> getter, std::function<void(float)> setter, float end, double duration,
               RotateMode mode);

protected:
    double LoopDuration() const override { return _duration; }
    void Prepare() override;
    void Render(double local, bool) override { Apply(LoopPosition(local)); }
    void Rewind() override { Apply(0); }

private:
    void Apply(double position);

    std::function<float()> _get;
    std::function<void(float)> _set;
    float _end;
    float _from = 0;
    float _change = 0;
    double _duration;
    RotateMode _mode;
};

} // namespace engine::tween
