/*
 * Turns handle calls into changes on the tween behind the handle, and moves tweens into sequences.
 * Each setter looks the tween up again through Live, writes one setting if it is still there, and
 * returns the same handle so that a chain goes on either way. Place takes a tween out of the
 * system's list and gives its ownership to a sequence, which drives it from then on.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Assert.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"

#include <cmath>

namespace engine::tween {

// A killed tween stays in memory until the system compacts its list, so a non-null handle alone
// does not prove that it can still be changed.
template <class Self> Tween* TweenHandleBase<Self>::Live() const {
    Tween* tween = _tween.Get();
    return tween && !tween->_killed ? tween : nullptr;
}

template <class Self> Self& TweenHandleBase<Self>::SetEase(Ease ease) {
    if (Tween* t = Live()) t->_ease = ease;
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::SetDelay(float seconds) {
    // Negative, infinite and NaN delays all become 0.
    if (Tween* t = Live()) t->_delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::SetLoops(int loops, LoopType type) {
    if (Tween* t = Live()) {
        // 0 becomes 1, -5 becomes -1 and 3 stays 3, so a tween plays at least one loop and -1 is
        // the one endless value.
        t->_loops = loops < 0 ? -1 : loops < 1 ? 1 : loops;
        t->_loopType = type;
    }
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::SetUpdate(UpdateMode mode) {
    if (Tween* t = Live()) t->_mode = mode;
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::SetTimeScale(float scale) {
    // The system multiplies each time step by this, so 0 holds the tween still; a negative scale
    // also gives 0, never backward play.
    if (Tween* t = Live()) t->_timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::SetTarget(Node& node) {
    if (Tween* t = Live()) {
        t->_targetNode = Handle<Node>(&node);
        // A handle to a destroyed node and one never set both read as null; the flag tells them
        // apart.
        t->_hasTargetNode = true;
    }
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::SetTarget(Component& component) {
    if (Tween* t = Live()) {
        // Kept beside the node target: setting one does not clear the other.
        t->_targetComponent = Handle<Component>(&component);
        t->_hasTargetComponent = true;
    }
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::OnStart(std::function<void()> callback) {
    if (Tween* t = Live()) t->_onStart = std::move(callback);
    return Me();
}

template <class Self> Self& TweenHandleBase<Self>::OnComplete(std::function<void()> callback) {
    if (Tween* t = Live()) t->_onComplete = std::move(callback);
    return Me();
}

template <class Self> void TweenHandleBase<Self>::Kill(bool complete) {
    if (Tween* t = Live()) t->Kill(complete);
}

template <class Self> void TweenHandleBase<Self>::Pause() {
    if (Tween* t = Live()) t->_paused = true;
}

template <class Self> void TweenHandleBase<Self>::Play() {
    if (Tween* t = Live()) t->_paused = false;
}

template <class Self> bool TweenHandleBase<Self>::IsActive() const {
    const Tween* t = _tween.Get();
    return t && t->IsActive();
}

template <class Self> bool TweenHandleBase<Self>::IsPlaying() const {
    const Tween* t = _tween.Get();
    return t && t->IsPlaying();
}

template <class Self> float TweenHandleBase<Self>::TimeScale() const {
    const Tween* t = _tween.Get();
    // Read without Live, so a killed tween still answers until it is freed. An empty handle gives
    // 0, the same as a stopped tween.
    return t ? t->_timeScale : 0;
}

// The member bodies are in this file, so both handle types are instantiated here to match the
// extern declarations in the header. Another handle type would need a line in both places.
template class TweenHandleBase<TweenHandle>;
template class TweenHandleBase<SequenceHandle>;

SequenceHandle& SequenceHandle::Place(double time, bool join, bool append, const TweenHandle& handle) {
    // The cast holds because CreateSequence fills sequence handles, and it passes a Sequence.
    auto* sequence = static_cast<Sequence*>(Live());
    Tween* tween = handle._tween.Get();
    if (!sequence || !tween) return *this;
    // The _elapsed test also turns away a tween that has not started but has already counted time.
    // A sequence cannot be put into itself, as it would then own itself.
    const bool free = !tween->_killed && !tween->_parent && !tween->_started && tween->_elapsed == 0 &&
                      tween != sequence && tween->_system == sequence->_system;
    ENGINE_ASSERT(free, "only a new standalone tween of the same world can go into a sequence");
    ENGINE_ASSERT(sequence->CanChange(), "a sequence cannot change once it has started");
    // Tested again so that a refused call changes nothing if execution goes on past the asserts.
    if (!free || !sequence->CanChange()) return *this;
    // Ownership moves only after every check has passed, so a refused tween stays standalone.
    std::unique_ptr<Tween> owned = sequence->_system->Release(*tween);
    if (!owned) return *this;
    if (append)
        sequence->Append(std::move(owned));
    else if (join)
        sequence->Join(std::move(owned));
    else
        sequence->Insert(time, std::move(owned));
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) { return Place(0, false, true, tween); }

// In Append and Join the 0 is a filler: Place reads the time only when both flags are false.
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) { return Place(0, true, false, tween); }

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
    return Place(time, false, false, tween);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    // Intervals and callbacks have no tween to take from the system, so they bypass Place.
    if (auto* sequence = static_cast<Sequence*>(Live())) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = static_cast<Sequence*>(Live())) sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, std::function<void()> callback) {
    if (auto* sequence = static_cast<Sequence*>(Live())) sequence->InsertCallback(time, std::move(callback));
    return *this;
}

} // namespace engine::tween
