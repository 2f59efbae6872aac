#pragma once
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine::tween {

class TweenSystem;
class TweenHandle;
class SequenceHandle;

/// Weak reference to a tween with chainable settings. It reads as empty (IsActive false) once the tween
/// has completed, been killed, or lost its target; every call on an empty handle does nothing.
/// Settings are meant to be made right after creation, in the same frame: the tween starts on its first
/// update. The time scale may change at any time.
template <class Self> class TweenHandleBase {
public:
    Self& SetEase(Ease ease);
    /// Seconds of waiting before it starts, counted in its own update mode's time, once (not per loop).
    Self& SetDelay(float seconds);
    /// loops = -1 loops without end; Yoyo reverses every other loop.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetUpdate(UpdateMode mode);
    /// Multiplies the time it advances by (a sequence's applies to everything in it).
    Self& SetTimeScale(float scale);
    /// The tween dies quietly (no callbacks) when the target is destroyed.
    Self& SetTarget(Node& node);
    Self& SetTarget(Component& component);
    /// Once, when it starts after its delay.
    Self& OnStart(std::function<void()> callback);
    /// Once, when its last loop ends (never for endless loops, unless killed with completion).
    Self& OnComplete(std::function<void()> callback);

    /// Stops it for good. With complete = true it first jumps to its end (the end of the current loop
    /// for endless loops) and runs OnComplete; without, it stays where it is and no callback runs.
    /// A tween inside a sequence is only switched off (the sequence goes on without it).
    void Kill(bool complete = false);
    /// Holds a standalone tween or a sequence where it is (tweens inside a sequence follow the sequence).
    void Pause();
    void Play();

    bool IsActive() const;
    /// Active and not paused (also while it waits for its delay).
    bool IsPlaying() const;
    float TimeScale() const;
    explicit operator bool() const { return IsActive(); }
    void Reset() { _tween.Reset(); }
    bool operator==(const TweenHandleBase& other) const { return _tween.Get() == other._tween.Get(); }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(Tween* tween) : _tween(tween) {}
    /// The tween, if it has not been killed; nullptr otherwise.
    Tween* Live() const;
    Self& Me() { return static_cast<Self&>(*this); }

    Handle<Tween> _tween;
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}

private:
    friend class TweenSystem;
    friend class SequenceHandle;
    explicit TweenHandle(Tween* tween) : TweenHandleBase(tween) {}
};

/// A handle to a sequence; building calls are chainable and must come before it starts.
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
public:
    SequenceHandle() = default;
    SequenceHandle(std::nullptr_t) {}

    /// Moves the tween into the sequence, at its end. The tween must not have started or be nested.
    SequenceHandle& Append(const TweenHandle& tween);
    /// Alongside the last tween added.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float time, std::function<void()> callback);
    /// Same for a sequence nested in this one.
    SequenceHandle& Append(const SequenceHandle& sequence) { return Append(TweenHandle(sequence)); }
    SequenceHandle& Join(const SequenceHandle& sequence) { return Join(TweenHandle(sequence)); }

    operator TweenHandle() const { return TweenHandle(_tween.Get()); }

private:
    friend class TweenSystem;
    explicit SequenceHandle(Tween* tween) : TweenHandleBase(tween) {}
    SequenceHandle& Place(double time, bool join, bool append, const TweenHandle& tween);
};

extern template class TweenHandleBase<TweenHandle>;
extern template class TweenHandleBase<SequenceHandle>;

} // namespace engine::tween
