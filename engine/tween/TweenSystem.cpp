/*
 * Owns the standalone tweens of a world and moves them forward. The creating calls wrap their
 * arguments in a tween and put it in one list; the frame and physics hooks then both run Pass,
 * which picks the tweens of its mode. Callbacks may create, kill or nest tweens in the middle of a
 * pass, so slots are only emptied or marked then, and Compact removes them once no pass is
 * running.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>

namespace engine::tween {

TweenSystem& TweenSystem::Install(World& world) {
    if (auto* existing = world.GetSystem<TweenSystem>()) return *existing;
    return world.AddSystem<TweenSystem>(SystemOrder::Tweens);
}

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

TweenHandle TweenSystem::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                            float duration) {
    return Add(std::make_unique<ValueTween<float>>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenSystem::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return Add(std::make_unique<ValueTween<Vec2>>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenSystem::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
    return Add(std::make_unique<ValueTween<Vec3>>(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenSystem::ToAngle(std::function<float()> getter, std::function<void(float)> setter, float end,
                                 float duration, RotateMode mode) {
    return Add(std::make_unique<AngleTween>(std::move(getter), std::move(setter), end, duration, mode));
}

SequenceHandle TweenSystem::CreateSequence() {
    auto sequence = std::make_unique<Sequence>();
    // Taken before the move, because Add returns a plain TweenHandle.
    Sequence* raw = sequence.get();
    Add(std::move(sequence));
    return SequenceHandle(raw);
}

TweenHandle TweenSystem::Add(std::unique_ptr<Tween> tween) {
    Tween* raw = tween.get();
    raw->_system = this;
    // This may reallocate the list during a pass, but the tweens themselves do not move, so
    // pointers to them stay valid.
    _tweens.push_back(std::move(tween));
    return TweenHandle(raw);
}

// Leaves a null slot instead of erasing it, so the indices of a running pass still fit.
std::unique_ptr<Tween> TweenSystem::Release(Tween& tween) {
    for (auto& slot : _tweens)
        if (slot.get() == &tween) return std::move(slot); // the empty slot goes at the next compaction
    return nullptr;
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](auto& t) { return t && t->IsActive(); }));
}

void TweenSystem::OnPhysicsStep(float step) { Pass(true, step); }

// The step is unused here: frame tweens take their time from the world's clock.
void TweenSystem::OnFrame() { Pass(false, 0); }

void TweenSystem::Pass(bool physics, double step) {
    const Time& time = GetWorld().GetTime();
    const double scaled = time.DeltaTime();
    const double unscaled = time.UnscaledDeltaTime();
    // A counter rather than a flag, so that a pass started inside another does not compact the
    // outer one's list.
    ++_passDepth;
    // Fixed before the loop, so tweens added by callbacks wait for a later pass.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween || tween->_killed) continue;
        // Comes before the mode and pause tests, so either kind of pass also clears out a paused
        // tween whose target is gone.
        if (tween->TargetLost()) {
            tween->_killed = true;
            continue;
        }
        if (physics != (tween->_mode == UpdateMode::Physics) || tween->_paused) continue;
        const double dt = physics ? step : tween->_mode == UpdateMode::Unscaled ? unscaled : scaled;
        // An Unscaled tween with a time scale of 0.5 moves 0.01 s in a real frame of 0.02 s, even
        // while the world's time stands still.
        tween->Advance(dt * tween->_timeScale);
    }
    --_passDepth;
    Compact();
}

void TweenSystem::Compact() {
    // Erasing during a pass would shift later tweens to other indices and could destroy one whose
    // callback is still running.
    if (_passDepth > 0) return;
    // Freeing a sequence frees its tweens; nothing runs game code here.
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& t) { return !t || t->_killed; });
}

TweenSystem& Tweens(World& world) {
    if (auto* system = world.GetSystem<TweenSystem>()) return *system;
    ENGINE_ASSERT(false, "the tween system is not installed; call TweenSystem::Install(world) at start-up");
    return TweenSystem::Install(world);
}

} // namespace engine::tween
