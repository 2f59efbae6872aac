/*
 * Turns the level's node with one tween at a time. OnFrame samples the input, OnPhysicsStep passes
 * it to RotateByInput, and that picks the next target; the wheel comes in through RotateByImage,
 * and both end in RotateToAngle. Key steps are added to _targetAngle, not to the node's current
 * angle, so a turn cut short does not shift later steps off their grid. The sound runs in its own
 * routine, which each new turn restarts. Construct has to come before Init, which needs the sound
 * service to create the instance.
 */
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include "engine/audio/EventReferenceField.h"

#include "Code/Runtime/Environment/DustSpawner.h"
#include "Input/PlayerInput.h"

#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/tween/NodeTweens.h"

namespace Tamblor::Code::Runtime::Environment {

using engine::Vec3;

namespace {

constexpr float SAME_ANGLE = 0.00001f;

float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Through a rotation and back: every component lands in [0, 360).
Vec3 Wrapped(Vec3 euler) {
    return {engine::WrapAngle360(euler.x), engine::WrapAngle360(euler.y), engine::WrapAngle360(euler.z)};
}

} // namespace

void MapRotator::Construct(Input::PlayerInput& playerInput,
                           Infrastructure::Services::Sound::ISoundService& soundService) {
    _playerInput = &playerInput;
    _soundService = &soundService;
}

void MapRotator::DescribeFields(engine::assets::ComponentType<MapRotator>& type) {
    std::vector<std::pair<std::string, engine::tween::Ease>> eases;
    // The loop takes InOutBounce as the last ease; one declared after it would have no name here.
    for (int i = 0; i <= static_cast<int>(engine::tween::Ease::InOutBounce); ++i) {
        auto e = static_cast<engine::tween::Ease>(i);
        eases.emplace_back(std::string(engine::tween::EaseName(e)), e);
    }
    type.Field("_charactersParent", &MapRotator::_charactersParent)
        .Field("_ease", &MapRotator::_ease, std::move(eases))
        .Field("_rotateTime", &MapRotator::_rotateTime)
        .Field("_rotateStep", &MapRotator::_rotateStep)
        .Field("_rotateSound", &MapRotator::_rotateSound);
}

void MapRotator::OnCreated() {
    if (_playerInput) _playerInput->EnableAllInput();
    // The first step counts from the angle the node was placed at, not from zero.
    _targetAngle = CurrentAngles();
    _dustSpawner = GetComponent<DustSpawner>();
}

void MapRotator::Init(const Infrastructure::StaticData::MapRotatorStaticData& staticData) {
    _rotateTime = staticData.RotateTime();
    _rotateStep = static_cast<float>(staticData.RotateStep());
    // The sound reference is read at this point, so it has to be set before Init.
    if (_soundService) _rotationInstance = _soundService->CreateInstance(_rotateSound);
    _finalizedRotationDuration = staticData.FinalizedRotationDuration();
    _velocityCalcTimePeriod = staticData.VelocityCalcTimePeriod();
}

void MapRotator::OnFrame() {
    // A running tween blocks new key input, so a held key takes its next step only after the
    // current one completes.
    if (_currentTween || _inputHeld) {
        _inputValue = 0;
        return;
    }
    engine::input::InputAction* action = _playerInput ? _playerInput->GravityChange() : nullptr;
    _inputValue = action ? action->ReadValue<engine::Vec2>().x : 0;
}

void MapRotator::OnPhysicsStep() {
    // A value read before the action was switched off (the wheel took over, the loading screen came up)
    // is no longer input.
    engine::input::InputAction* action = _playerInput ? _playerInput->GravityChange() : nullptr;
    if (action && !action->enabled()) _inputValue = 0;
    RotateByInput(_inputValue);
}

void MapRotator::OnDestroyed() {
    // The tween's callbacks capture this component, so it must not outlive it.
    if (_currentTween) _currentTween.Kill(false);
    _currentTween.Reset();
    // The routine that would stop the loop goes with this component; the loop must not outlive it.
    if (_rotationInstance.IsValid()) {
        _rotationInstance.Stop(engine::audio::StopMode::Immediate);
        _rotationInstance.Release();
    }
}

void MapRotator::RotateByInput(float inputValue) {
    if (-INPUT_THRESHOLD < inputValue && inputValue < INPUT_THRESHOLD) return;
    SetRotateParameters(inputValue);
    RotateToAngle(_targetAngle, 1);
}

void MapRotator::SetRotateParameters(float inputValue) {
    Vec3 direction;
    if (inputValue > INPUT_THRESHOLD)
        direction = {0, 0, -1}; // clockwise
    else if (inputValue < -INPUT_THRESHOLD)
        direction = {0, 0, 1};
    else
        return; // exactly on the threshold: keep the last target and direction
    // The target is worked out before _direction is overwritten, because GetTargetAngle compares
    // the new direction with the previous one.
    _targetAngle = GetTargetAngle(direction);
    _direction = direction;
}

// One sampled input value can serve several physics steps before the next OnFrame clears it, which
// is when the check below matters. The opposite direction passes it and steps back from the target
// at once. _direction starts at zero, which matches neither way of turning, so the first press
// also steps.
Vec3 MapRotator::GetTargetAngle(Vec3 direction) const {
    // A held key does not pile up steps while the level is still turning toward the last one.
    if (Distance(direction, _direction) < SAME_ANGLE && !IsCloseEnough(_targetAngle)) return _targetAngle;
    // With a step of 15, counterclockwise from 350 gives 365, wrapped to 5, and clockwise from 0
    // gives -15, wrapped to 345.
    return Wrapped({_targetAngle.x, _targetAngle.y, _targetAngle.z + direction.z * _rotateStep});
}

Vec3 MapRotator::CurrentAngles() const { return Wrapped({0, 0, GetNode().Rotation()}); }

bool MapRotator::IsCloseEnough(Vec3 targetAngle) const {
    return Distance(CurrentAngles(), targetAngle) <= ROTATE_INACCURACY;
}

void MapRotator::RotateByImage(Vec3 angle, int stepCount) {
    // Compared with the target and not the node's angle, so a repeated request during a turn does
    // not restart the tween.
    if (Distance(angle, _targetAngle) < SAME_ANGLE) return;
    RotateToAngle(angle, stepCount);
}

void MapRotator::RotateToAngle(Vec3 angle, int stepCount) {
    // The old tween goes first, or two would drive the same node.
    ResetTween();
    _targetAngle = angle;
    // The time grows with the number of steps, which keeps the pace even: at 0.15 seconds a step,
    // three steps take 0.45.
    _currentTween = engine::tween::Rotate(GetNode(), angle.z, _rotateTime * static_cast<float>(stepCount))
                        .SetEase(_ease)
                        .SetUpdate(engine::tween::UpdateMode::Physics)
                        .OnStart([this, angle] { OnRotate.Raise(angle); })
                        .OnComplete([this] { _currentTween.Reset(); });
    TryPlaySound();
}

void MapRotator::ResetTween() {
    if (_currentTween) _currentTween.Kill(false);
    _currentTween.Reset();
}

void MapRotator::StopRotationSound() {
    // The pending routine is dropped too, since its delayed stop could otherwise cut off a sound
    // started by a later turn.
    if (GetWorld().GetSystem<engine::routine::RoutineSystem>()) engine::routine::StopRoutine(*this, _soundRoutine);
    _soundRoutine = {};
    if (_rotationInstance.GetPlaybackState() != engine::audio::PlaybackState::Stopped)
        _rotationInstance.Stop(engine::audio::StopMode::Immediate);
}

void MapRotator::TryPlaySound() {
    if (!GetWorld().GetSystem<engine::routine::RoutineSystem>()) return;
    // Each request starts the wait afresh, so quick turns share one unbroken loop: requests at 0
    // and 0.3 seconds stop it at 0.75.
    engine::routine::StopRoutine(*this, _soundRoutine);
    // The component is passed as a parameter because a coroutine copies its parameters into its
    // own frame, while a capture would live in the temporary lambda, gone after this statement.
    _soundRoutine = engine::routine::StartRoutine(*this, [](MapRotator* self) -> engine::routine::Routine {
        if (self->_rotationInstance.GetPlaybackState() == engine::audio::PlaybackState::Stopped)
            self->_rotationInstance.Start();
        co_await engine::routine::WaitSeconds(SOUND_STOP_DELAY);
        self->_rotationInstance.Stop(engine::audio::StopMode::Immediate);
        self->_soundRoutine = {};
    }(this));
}

} // namespace Tamblor::Code::Runtime::Environment
