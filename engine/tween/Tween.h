#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace engine::tween {

class Sequence;
class TweenSystem;

/// What advances a tween.
enum class UpdateMode {
    Frame,    // every frame by the scaled frame time: stops while the time scale is 0
    Physics,  // every physics step by the fixed step, inside the physics phase (before bodies sync)
    Unscaled, // every frame by the real frame time, whatever the time scale
};

enum class LoopType {
    Restart, // every loop plays from the start again
    Yoyo,    // every loop reverses the previous one
};

/// A timeline of `delay` seconds of waiting, then `loops` loops of one duration (loops = -1: endless).
/// Started after its delay (OnStart, start values read from the target then), ended after its last loop
/// (end values set exactly, OnComplete, then it is gone). Game code holds it through a TweenHandle.
class Tween : public Object {
public:
    ~Tween() override;

    /// Not killed or completed, its target (if any) alive, and its sequence (if nested) active.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Delay plus all loops; infinite for endless loops.
    double TotalDuration() const;

protected:
    Tween() = default;
    /// Length of one loop.
    virtual double LoopDuration() const = 0;
    /// Reads the start values; called once, when the tween starts.
    virtual void Prepare() {}
    /// Shows the moment `local` of its loops (0 to the sum of all loops); `fire` is false while a
    /// sequence rewinds silently.
    virtual void Render(double local, bool fire) = 0;
    /// Back to the state before the tween started (start values), without callbacks.
    virtual void Rewind() = 0;
    /// Position in the current loop for a moment of the loops, mirrored on odd yoyo loops: 0 to 1.
    double LoopPosition(double local) const;
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    Ease GetEase() const { return _ease; }
    bool IsInfinite() const { return _loops < 0; }
    double LoopsDuration() const;

private:
    friend class TweenSystem;
    friend class Sequence;
    friend class SequenceHandle;
    template <class Self> friend class TweenHandleBase;

    bool TargetLost() const;
    /// A standalone tween moves on by dt seconds of its own time.
    void Advance(double dt);
    /// A nested tween is put at moment `t` of its slot (-1: before it); called by its sequence.
    void GotoNested(double t, bool fire);
    void Kill(bool complete);
    void Fire(const std::function<void()>& callback);

    // Settings.
    double _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = DEFAULT_EASE;
    UpdateMode _mode = UpdateMode::Frame;
    float _timeScale = 1;
    Handle<Node> _targetNode;
    Handle<Component> _targetComponent;
    bool _hasTargetNode = false;
    bool _hasTargetComponent = false;
    std::function<void()> _onStart;
    std::function<void()> _onComplete;

    // State.
    TweenSystem* _system = nullptr;
    Sequence* _parent = nullptr;
    double _elapsed = 0;
    bool _started = false;
    bool _completeFired = false; // nested: its end was reached and OnComplete ran
    bool _killed = false;
    bool _paused = false;
};

} // namespace engine::tween
