/*
 * Holds the life cycle shared by tweens: waiting out the delay, starting, rendering, completing
 * and being killed. Advance drives a tween by time steps, while GotoNested places one inside a
 * sequence at a given moment, forwards or backwards. Both call Prepare once before the first
 * Render, and subclasses turn local time into values. Callbacks may kill the tween, so _killed is
 * read again after them.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {

Tween::~Tween() = default;

double Tween::LoopsDuration() const {
    return IsInfinite() ? std::numeric_limits<double>::infinity() : LoopDuration() * _loops;
}

double Tween::TotalDuration() const { return _delay + LoopsDuration(); }

bool Tween::TargetLost() const {
    if (_hasTargetNode) {
        // The separate flag tells a tween that never had a target from one whose target has gone.
        const Node* node = _targetNode.Get();
        if (!node || node->IsDestroying()) return true;
    }
    if (_hasTargetComponent) {
        const Component* component = _targetComponent.Get();
        if (!component || component->IsDestroying()) return true;
    }
    return false;
}

bool Tween::IsActive() const {
    if (_killed || TargetLost()) return false;
    return !_parent || _parent->IsActive();
}

bool Tween::IsPlaying() const { return IsActive() && !_paused && (!_parent || _parent->IsPlaying()); }

double Tween::LoopPosition(double local) const {
    const double loop = LoopDuration();
    long long index = 0;
    double position = 1;
    if (loop <= 0 || (!IsInfinite() && local >= LoopsDuration())) {
        // At the very end the position stays 1 in the last loop instead of falling to 0 in a next
        // one. With two Yoyo loops the last index is 1, so the result is flipped to 0, back at the
        // start.
        index = IsInfinite() ? 0 : _loops - 1;
    } else {
        double n = std::floor(local / loop);
        index = static_cast<long long>(n);
        // With loops of 2 and local 2.5 the index is 1 and the position 0.25, or 0.75 under Yoyo.
        position = std::clamp((local - n * loop) / loop, 0.0, 1.0);
    }
    if (_loopType == LoopType::Yoyo && index % 2 == 1) position = 1 - position;
    return position;
}

void Tween::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    auto call = callback; // the callback may replace itself
    call();
}

void Tween::Advance(double dt) {
    if (!(dt > 0) || _killed) return;
    _elapsed += dt;
    if (_elapsed < _delay) return;
    if (!_started) {
        if (_loops < 0 && LoopDuration() <= 0) _loops = 1; // endless loops of nothing would never end
        _started = true;
        // Runs after the delay, so start values are those of this moment and not of the tween's
        // creation.
        Prepare();
        Fire(_onStart);
        if (_killed) return;
    }
    const double loops = LoopsDuration();
    // Capped so that a long last step still renders exactly the end.
    const double local = std::min(_elapsed - _delay, loops);
    Render(local, true);
    if (_killed || IsInfinite() || local < loops) return;
    _killed = true; // over: it reads as inactive inside its own OnComplete
    Fire(_onComplete);
}

void Tween::GotoNested(double t, bool fire) {
    if (_killed) return;
    if (TargetLost()) {
        _killed = true;
        return;
    }
    const double loops = LoopsDuration();
    // t counts from the start of the tween's slot, delay included; a sequence passes -1 for a
    // moment before the slot.
    const bool reached = t >= 0 && t >= _delay;
    if (!reached) {
        // _started stays set, so going forward again reuses the first start values and does not
        // repeat OnStart.
        if (_started) Rewind();
        _completeFired = false;
        return;
    }
    if (!_started) {
        _started = true;
        Prepare();
        if (fire) Fire(_onStart);
        if (_killed) return;
    }
    const double local = std::min(t - _delay, loops);
    Render(local, fire);
    if (_killed) return;
    if (local < loops) {
        _completeFired = false;
    } else if (!_completeFired) {
        // Set even when callbacks are muted; it is cleared by moving back from the end, after
        // which OnComplete can run again.
        _completeFired = true;
        if (fire) Fire(_onComplete);
    }
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    // Completing is refused for a nested tween, whose time belongs to its sequence, and for a lost
    // target, which can no longer be written to.
    if (!complete || _parent || TargetLost()) {
        _killed = true;
        return;
    }
    if (!_started) {
        if (_loops < 0 && LoopDuration() <= 0) _loops = 1;
        _started = true;
        Prepare();
        Fire(_onStart);
        if (_killed) return;
    }
    double end = LoopsDuration();
    if (IsInfinite()) { // the end of the loop it is in
        const double loop = LoopDuration();
        // With loops of 2 and 3 elapsed after the delay, this gives (1 + 1) * 2 = 4. Exactly on a
        // boundary it plays the loop just beginning: 4 gives 6.
        end = (std::floor(std::max(0.0, _elapsed - _delay) / loop) + 1) * loop;
    }
    Render(end, true);
    if (_killed) return;
    _killed = true;
    Fire(_onComplete);
}

} // namespace engine::tween
