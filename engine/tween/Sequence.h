#pragma once
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine::tween {

/// A tween made of tweens and callbacks placed on one timeline. Its own settings (update mode, time
/// scale, delay, loops, callbacks; not the ease, its timeline runs linearly) govern the whole; those of the
/// nested tweens except their timing, ease and callbacks are ignored. A nested tween's delay is part of its
/// slot: appended after another, it waits its delay once that one has ended. Nested tweens read their start
/// values when the timeline first reaches them. Callbacks run when the timeline passes their time going
/// forward. Built before it starts; afterwards it cannot change.
class Sequence final : public Tween {
public:
    Sequence() = default;

    void Insert(double time, std::unique_ptr<Tween> tween);
    void Append(std::unique_ptr<Tween> tween) { Insert(_duration, std::move(tween)); }
    /// At the time of the last tween inserted or appended.
    void Join(std::unique_ptr<Tween> tween) { Insert(_lastInsertTime, std::move(tween)); }
    void AppendInterval(double seconds);
    void InsertCallback(double time, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(_duration, std::move(callback)); }
    bool CanChange() const { return !_started && !_killed; }

protected:
    double LoopDuration() const override { return _duration; }
    void Render(double local, bool fire) override;
    void Rewind() override;

private:
    struct Item {
        double time = 0;
        std::unique_ptr<Tween> tween; // or a callback
        std::function<void()> callback;
        double shown = -1; // moment of the tween's slot last shown (-1: before it)
    };
    void Add(Item item);
    /// Moves within one loop from s0 to s1 (times on the timeline, not mirrored).
    void MoveInLoop(double s0, double s1, bool fire);
    void Show(Item& item, double s, bool fire);
    double Mirror(long long loop, double inLoop) const;

    std::vector<Item> _items; // by time, then insertion order
    double _duration = 0;
    double _lastInsertTime = 0;
    long long _loop = 0; // the loop the timeline is in and the time within it
    double _inLoop = 0;
    bool _shownEmpty = false; // a zero-length timeline has been played
};

} // namespace engine::tween
