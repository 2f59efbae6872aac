/*
 * Plays tweens and callbacks from one sorted list of timed items. Building calls add items and
 * stretch the duration; once started, Render turns elapsed time into a loop and a time within it,
 * and walks there from the last position. MoveInLoop carries out each stretch of that walk, firing
 * callbacks and passing tweens their own time through Show. Any callback may kill the sequence, so
 * _killed is checked after each step that can run one.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {
// A timeline far behind (a huge frame time over short loops) skips whole loops instead of walking them;
// the callbacks of the skipped loops do not run.
constexpr long long MAX_WALKED_LOOPS = 64;
} // namespace

void Sequence::Insert(double time, std::unique_ptr<Tween> tween) {
    ENGINE_ASSERT(CanChange(), "a sequence cannot change once it has started");
    if (!CanChange() || !tween) return;
    if (tween->IsInfinite()) {
        Log::Warning("an endless tween cannot play inside a sequence; it plays one loop");
        // An endless tween would make the duration below infinite.
        tween->_loops = 1;
    }
    // Written this way round so that NaN becomes 0 as well as negative times.
    if (!(time > 0)) time = 0;
    tween->_parent = this;
    // With a duration of 2, a tween of length 1 put at 1.5 stretches it to 2.5, while one put at 0
    // leaves it at 2.
    _duration = std::max(_duration, time + tween->TotalDuration());
    _lastInsertTime = time;
    Item item;
    item.time = time;
    item.tween = std::move(tween);
    Add(std::move(item));
}

void Sequence::AppendInterval(double seconds) {
    ENGINE_ASSERT(CanChange(), "a sequence cannot change once it has started");
    if (CanChange() && seconds > 0) _duration += seconds;
}

void Sequence::InsertCallback(double time, std::function<void()> callback) {
    ENGINE_ASSERT(CanChange(), "a sequence cannot change once it has started");
    if (!CanChange() || !callback) return;
    if (!(time > 0)) time = 0;
    _duration = std::max(_duration, time);
    Item item;
    item.time = time;
    item.callback = std::move(callback);
    Add(std::move(item));
}

void Sequence::Add(Item item) {
    // upper_bound lands after items of equal time, which keeps them in insertion order.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.time,
                               [](double t, const Item& other) { return t < other.time; });
    _items.insert(at, std::move(item));
}

double Sequence::Mirror(long long loop, double inLoop) const {
    // In an odd Yoyo loop of length 2, 0.5 into the loop is 1.5 on the timeline.
    return GetLoopType() == LoopType::Yoyo && loop % 2 == 1 ? _duration - inLoop : inLoop;
}

void Sequence::Render(double local, bool fire) {
    const double length = _duration;
    if (length <= 0) {
        if (!_shownEmpty) {
            _shownEmpty = true;
            MoveInLoop(0, 0, fire);
        }
        return;
    }
    long long loop = 0;
    double inLoop = length;
    // The end belongs to the last loop: three loops of length 2 at local 6 give loop 2 at time 2,
    // not loop 3 at time 0.
    if (!IsInfinite() && local >= LoopsDuration()) {
        loop = Loops() - 1;
    } else {
        double n = std::floor(std::max(0.0, local) / length);
        loop = static_cast<long long>(n);
        inLoop = std::clamp(local - n * length, 0.0, length);
    }
    const bool restart = GetLoopType() == LoopType::Restart;
    if (loop - _loop > MAX_WALKED_LOOPS) {
        MoveInLoop(Mirror(_loop, _inLoop), Mirror(_loop, length), fire);
        if (_killed) return;
        long long jump = loop - 1;
        // From loop 0 to 100 under Yoyo, 99 would end at the timeline's start, so 98 is taken,
        // which ends where loop 0 did.
        if (!restart && (jump - _loop) % 2 != 0) --jump; // same direction, same state at its end
        _loop = jump;
        _inLoop = length;
    }
    while (_loop < loop) {
        MoveInLoop(Mirror(_loop, _inLoop), Mirror(_loop, length), fire);
        if (_killed) return;
        // Rewinds silently before the next pass; Yoyo needs none, as its next loop begins where
        // this one ended.
        if (restart) MoveInLoop(length, 0, false);
        ++_loop;
        _inLoop = 0;
    }
    while (_loop > loop) {
        MoveInLoop(Mirror(_loop, _inLoop), Mirror(_loop, 0), fire);
        if (_killed) return;
        if (restart) MoveInLoop(0, length, false);
        --_loop;
        _inLoop = length;
    }
    MoveInLoop(Mirror(_loop, _inLoop), Mirror(_loop, inLoop), fire);
    _inLoop = inLoop;
}

void Sequence::Rewind() {
    if (_duration <= 0) {
        // A target of -1 lies before every item, so even tweens at time 0 are taken back to before
        // their start.
        MoveInLoop(0, -1, false);
        _shownEmpty = false;
        return;
    }
    Render(0, false);
}

void Sequence::MoveInLoop(double s0, double s1, bool fire) {
    if (s1 == s0 && !(s0 == 0 && _duration <= 0)) return;
    if (s1 >= s0) {
        for (size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.tween) {
                Show(item, s1, fire);
            } else if (fire && item.time <= s1 && (item.time > s0 || (s0 == 0 && item.time == 0))) {
                Fire(item.callback);
            }
            if (_killed) return;
        }
    } else {
        // Backwards: later tweens first, so that the earliest one's values win, as they did going forward.
        for (size_t i = _items.size(); i-- > 0;) {
            if (_items[i].tween) Show(_items[i], s1, fire);
            if (_killed) return;
        }
    }
}

void Sequence::Show(Item& item, double s, bool fire) {
    const double t = s < item.time ? -1 : std::min(s - item.time, item.tween->TotalDuration());
    // A tween already at its end is left alone, so it does not keep overwriting a later tween on
    // the same property.
    if (t == item.shown) return;
    item.shown = t;
    item.tween->GotoNested(t, fire);
}

} // namespace engine::tween
