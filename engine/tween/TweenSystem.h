#pragma once
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/tween/AngleTween.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

/// Runs the world's tweens. Frame and unscaled tweens advance in OnFrame (after the routines), physics
/// tweens in every physics step (before the physics system syncs bodies). A tween created during a
/// pass first advances in the next pass of its mode; within a pass tweens advance in creation order.
/// Every tween starts playing on its own (with DEFAULT_EASE, per-frame updates, one loop).
class TweenSystem final : public WorldSystem {
public:
    /// Adds the system to the world once (at start-up, not during a frame) and returns it.
    static TweenSystem& Install(World& world);

    TweenSystem();
    ~TweenSystem() override;

    /// Tweens a value through a getter and a setter. Give it a target (SetTarget) whenever they touch an
    /// object that may be destroyed first.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    TweenHandle To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    TweenHandle To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    /// Tweens an angle in degrees.
    TweenHandle ToAngle(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                        RotateMode mode = RotateMode::Shortest);
    /// An empty sequence, to be filled before it starts.
    SequenceHandle CreateSequence();

    /// Standalone tweens that are still active.
    size_t ActiveCount() const;

    void OnPhysicsStep(float step) override;
    void OnFrame() override;

private:
    friend class SequenceHandle;
    TweenHandle Add(std::unique_ptr<Tween> tween);
    /// Hands a standalone tween over to a sequence.
    std::unique_ptr<Tween> Release(Tween& tween);
    void Pass(bool physics, double step);
    void Compact();

    std::vector<std::unique_ptr<Tween>> _tweens; // standalone tweens, in creation order
    int _passDepth = 0;
};

/// The world's tween system; it must have been installed.
TweenSystem& Tweens(World& world);

} // namespace engine::tween
