#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::tween {

/// Tweens a value read and written through a getter and a setter (float, Vec2, Vec3: anything with
/// + - and * float). The start value is read when the tween starts; the end value is set exactly.
template <class T> class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double duration)
        : _get(std::move(getter)), _set(std::move(setter)), _end(end), _duration(duration > 0 ? duration : 0) {}

protected:
    double LoopDuration() const override { return _duration; }
    void Prepare() override {
        _from = _get();
        _change = _end - _from;
    }
    void Render(double local, bool) override { Apply(LoopPosition(local)); }
    void Rewind() override { Apply(0); }

private:
    void Apply(double position) {
        if (position >= 1)
            _set(_end);
        else
            _set(_from + _change * Evaluate(GetEase(), static_cast<float>(position)));
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _end;
    T _from{};
    T _change{};
    double _duration;
};

} // namespace engine::tween
