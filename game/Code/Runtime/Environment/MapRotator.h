#pragma once
#include "Code/Infrastructure/StaticData/MapRotatorStaticData.h"
#include "Input/PlayerInput.h"

#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/di/Injectable.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

// Only named here: the service's header stays with the code that plays sounds.
namespace Tamblor::Code::Infrastructure::Services::Sound {
class ISoundService;
}

namespace Tamblor::Code::Runtime::Environment {

class DustSpawner;

/// Turns the level's rotating root node: a step at a time from the GravityChange keys or stick, or to
/// the rotation wheel's angle. The turn is a tween in the physics loop; gravity never changes, so
/// the level's loose bodies fall a new way. Angles are Euler degrees (x, y, z), z about the screen.
class MapRotator final : public engine::Component, public engine::di::Injectable<MapRotator> {
public:
    static constexpr float INPUT_THRESHOLD = 0.1f;
    static constexpr float ROTATE_INACCURACY = 1.0f;
    /// The rotation sound stops this long after the last rotation request.
    static constexpr float SOUND_STOP_DELAY = 0.45f;

    void Construct(Input::PlayerInput& playerInput, Infrastructure::Services::Sound::ISoundService& soundService);
    /// Once, by the level-loading state: the real step and time from the static data, and the rotation
    /// sound's instance.
    void Init(const Infrastructure::StaticData::MapRotatorStaticData& staticData);

    engine::Node* CharactersParent() const { return _charactersParent.Get(); }
    float RotateTime() const { return _rotateTime; }
    float RotateStep() const { return _rotateStep; }
    float FinalizedRotationDuration() const { return _finalizedRotationDuration; }
    float VelocityCalcTimePeriod() const { return _velocityCalcTimePeriod; }
    /// The angle of the last rotation requested.
    engine::Vec3 TargetAngle() const { return _targetAngle; }
    bool IsRotating() const { return static_cast<bool>(_currentTween); }
    const engine::audio::EventInstance& RotationInstance() const { return _rotationInstance; }
    /// Silences the rotation loop now (the pause menu); the next turn starts it again.
    void StopRotationSound();
    DustSpawner* GetDustSpawner() const { return _dustSpawner; }

    /// Raised when a rotation tween starts, with its target angle.
    engine::Event<engine::Vec3> OnRotate;

    void RotateByInput(float inputValue);
    /// From the wheel: ignored when the angle is already the target.
    void RotateByImage(engine::Vec3 angle, int stepCount);
    void RotateToAngle(engine::Vec3 angle, int stepCount);
    /// The node's world Euler angles (each in [0, 360)) lie within ROTATE_INACCURACY of the target,
    /// compared component by component without wrap-around.
    bool IsCloseEnough(engine::Vec3 targetAngle) const;

    /// While held, keys and sticks do not turn the level (the loading screen still covers it).
    void HoldInput(bool hold) {
        _inputHeld = hold;
        if (hold) _inputValue = 0;
    }

    // Content fields.
    void SetRotateSound(engine::audio::EventReference sound) { _rotateSound = std::move(sound); }
    void SetCharactersParent(engine::Node* node) { _charactersParent = node; }
    void SetEase(engine::tween::Ease ease) { _ease = ease; }
    /// The content fields a template may set (the sound reference is set in code until the registry
    /// reads event references).
    static void DescribeFields(engine::assets::ComponentType<MapRotator>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    void SetRotateParameters(float inputValue);
    engine::Vec3 GetTargetAngle(engine::Vec3 direction) const;
    engine::Vec3 CurrentAngles() const;
    void ResetTween();
    void TryPlaySound();

    engine::audio::EventReference _rotateSound;
    engine::Handle<engine::Node> _charactersParent;
    engine::tween::Ease _ease = engine::tween::DEFAULT_EASE;
    float _rotateTime = 0.15f;
    float _rotateStep = 1;
    Input::PlayerInput* _playerInput = nullptr;
    DustSpawner* _dustSpawner = nullptr;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    engine::Vec3 _targetAngle{};
    engine::Vec3 _direction{};
    engine::tween::TweenHandle _currentTween;
    float _inputValue = 0;
    engine::audio::EventInstance _rotationInstance;
    engine::routine::RoutineHandle _soundRoutine;
    bool _inputHeld = false;
    float _finalizedRotationDuration = 0;
    float _velocityCalcTimePeriod = 0;
};

} // namespace Tamblor::Code::Runtime::Environment
