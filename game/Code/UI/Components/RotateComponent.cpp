#include "Code/UI/Components/RotateComponent.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Input/PlayerInput.h"

#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tamblor::Code::UI::Components {

namespace {
// Nearest whole number, exact halves to the even neighbour (the default rounding mode).
int32_t RoundHalfEven(float value) { return static_cast<int32_t>(std::nearbyint(value)); }
constexpr float RAD_TO_DEG = 57.29577951308232f;
} // namespace

void RotateComponent::DescribeFields(engine::assets::ComponentType<RotateComponent>& type) {
    type.Field("_scalePercentageIntensity", &RotateComponent::_scalePercentageIntensity)
        .Field("_scaleAnimDuration", &RotateComponent::_scaleAnimDuration)
        .Field("_tutorialMode", &RotateComponent::_tutorialMode);
}

void RotateComponent::Construct(Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                                Input::PlayerInput& playerInput, engine::platform::Haptics& haptics,
                                Infrastructure::Services::Accessibility::IAccessibilityService& accessibility) {
    _sceneContextService = &sceneContextService;
    _playerInput = &playerInput;
    _haptics = &haptics;
    _accessibility = &accessibility;
}

void RotateComponent::OnCreated() {
    // Vibration is on unless the player switched it off in the settings.
    if (_haptics) _haptics->SetEnabled(!_accessibility || _accessibility->Settings().haptics);
    _rotator = _sceneContextService ? _sceneContextService->MapRotator() : nullptr;
    if (_rotator) _rotator.Get()->OnRotate.Subscribe(this, &RotateComponent::SetRotation);
    _maxScale = GetNode().LocalScale();
    const float d = _maxScale.x * _scalePercentageIntensity / 100.0f;
    _minScale = {_maxScale.x - d, _maxScale.y - d, 0};
}

void RotateComponent::OnFirstFrame() {
    _timeBtwCalc = _timePeriod;
    _angleOne = _angleTwo = BodyRotation();
}

void RotateComponent::OnFrame() {
    // The wheel's turn over the last completed period: what the run-on adds on release.
    if (_timeBtwCalc <= 0) {
        CalculateAngularVelocity();
        _timeBtwCalc = _timePeriod;
        _angleOne = _angleTwo = BodyRotation();
    } else {
        _timeBtwCalc -= GetWorld().GetTime().DeltaTime();
    }
}

void RotateComponent::OnDestroyed() {
    // The rotator lives on the level's map, which may already be gone when the level is torn down.
    if (auto* rotator = _rotator.Get()) rotator->OnRotate.Unsubscribe(this, &RotateComponent::SetRotation);
    _rotator.Reset();
}

void RotateComponent::SetRotation(engine::Vec3 roundedAngle) { GetNode().SetLocalRotation(roundedAngle.z); }

float RotateComponent::WheelAngle() const { return engine::WrapAngle360(GetNode().LocalRotation()); }

float RotateComponent::LevelAngle() const {
    return _rotator ? engine::WrapAngle360(_rotator->GetNode().LocalRotation()) : 0;
}

// The wheel carries no physics body in this game (it would join the level's world); its node's
// rotation is what a body on it would report.
float RotateComponent::BodyRotation() const {
    if (auto* body = GetComponent<engine::physics::Rigidbody2D>(); body && body->IsSimulated()) return body->Rotation();
    return GetNode().Rotation();
}

int32_t RotateComponent::GetCorrectAngle() const {
    const float step = _rotator ? _rotator->RotateStep() : 0;
    const int32_t whole = static_cast<int32_t>(step);
    if (whole == 0) return RoundHalfEven(WheelAngle());
    return RoundHalfEven(WheelAngle() / step) * whole;
}

int32_t RotateComponent::GetAngleDelta(int32_t w, int32_t m) {
    int32_t t = w > m ? w - m : w + FULL_CIRCLE_ANGLE - m;
    if (t >= HALF_CIRCLE_ANGLE) t -= FULL_CIRCLE_ANGLE;
    return t;
}

int32_t RotateComponent::GetStepCount(int32_t delta, float rotateStep) {
    int32_t a = delta;
    if (a > HALF_CIRCLE_ANGLE) a = FULL_CIRCLE_ANGLE - a;
    a = std::abs(a);
    const int32_t step = static_cast<int32_t>(rotateStep);
    return step == 0 ? 0 : a / step;
}

bool RotateComponent::IsDragWorldPoint(engine::Vec2 screen, engine::Vec2& point) const {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::Vec3 world;
    if (!rect || !engine::ui::ScreenPointToWorldPointInRectangle(*rect, screen, world)) return false;
    point = {world.x, world.y};
    return true;
}

float RotateComponent::FingerAngle(engine::Vec2 point) const {
    const engine::Vec3 centre = GetNode().Position();
    return std::atan2(point.y - centre.y, point.x - centre.x) * RAD_TO_DEG;
}

void RotateComponent::OnBeginDrag(const engine::ui::PointerEvent& e) {
    KillRunOn();
    ScaleDown();
    if (_haptics) _haptics->Vibrate();
    if (_playerInput && _playerInput->GravityChange()) _playerInput->GravityChange()->Disable();
    _held = true;
    _dragStartRotation = GetNode().LocalRotation();
    engine::Vec2 point;
    if (IsDragWorldPoint(e.position, point)) _dragStartFingerAngle = FingerAngle(point);
}

void RotateComponent::OnDrag(const engine::ui::PointerEvent& e) {
    engine::Vec2 point;
    if (!IsDragWorldPoint(e.position, point) || !_rotator) return;
    if (!_tutorialMode) {
        RotateSelf(point);
        RotateMap();
    } else if (_tutorialState.CanRotate && TurnsTheTutorialWay(point)) {
        CanRotateInTutorial();
    }
}

void RotateComponent::OnEndDrag(const engine::ui::PointerEvent& /*e*/) {
    if (_playerInput && _playerInput->GravityChange()) _playerInput->GravityChange()->Enable();
    ScaleUp();
    _held = false;
    if (_tutorialMode) return;
    const float wheel = WheelAngle();
    _finalizedRotationUI = engine::tween::RotateLocal(GetNode(), wheel + _angularVelocity, _finalizedRotationDuration);
    if (_rotator) {
        // The level runs on to where the wheel does. Counted from the level's own angle it would stop
        // short whenever it was still turning toward the wheel on release, off the step grid and out of
        // line with the wheel.
        _finalizedRotationMap =
            engine::tween::RotateLocal(_rotator->GetNode(), wheel + _angularVelocity, _finalizedRotationDuration);
    }
}

void RotateComponent::RotateSelf(engine::Vec2 point) {
    GetNode().SetLocalRotation(_dragStartRotation + engine::DeltaAngle(_dragStartFingerAngle, FingerAngle(point)));
    SetRotation({0, 0, static_cast<float>(GetCorrectAngle())});
    _angleTwo = BodyRotation();
}

void RotateComponent::RotateMap() {
    const int32_t w = RoundHalfEven(WheelAngle());
    const int32_t m = RoundHalfEven(LevelAngle());
    const int32_t steps = GetStepCount(GetAngleDelta(w, m), _rotator->RotateStep());
    _rotator->RotateByImage({0, 0, static_cast<float>(w)}, std::max(steps, 1));
}

bool RotateComponent::TurnsTheTutorialWay(engine::Vec2 point) const {
    // The hint asks for one direction; a finger going the other way must not play the turn for it.
    const float turned = engine::DeltaAngle(_dragStartFingerAngle, FingerAngle(point));
    return _tutorialState.RotateClockwise ? turned < 0 : turned > 0;
}

void RotateComponent::CanRotateInTutorial() {
    _tutorialState.CanRotate = false;
    const float angle = _tutorialState.TutorialRotationAngle;
    const float duration = 2 * _finalizedRotationDuration;
    _finalizedRotationUI = engine::tween::RotateLocal(GetNode(), angle, duration);
    _finalizedRotationMap = engine::tween::RotateLocal(_rotator->GetNode(), angle, duration).OnComplete([this] {
        RotateDone.Raise(_tutorialState);
    });
}

void RotateComponent::ScaleDown() {
    if (_scalingTween) _scalingTween.Kill(false);
    // The press pulse is decoration: with reduced motion the wheel keeps its size.
    if (_accessibility && _accessibility->Settings().reducedMotion) return;
    _scalingTween = engine::tween::Scale(GetNode(), _minScale, _scaleAnimDuration);
}

void RotateComponent::ScaleUp() {
    if (_scalingTween) _scalingTween.Kill(false);
    if (_accessibility && _accessibility->Settings().reducedMotion) {
        GetNode().SetLocalScale(_maxScale);
        return;
    }
    _scalingTween = engine::tween::Scale(GetNode(), _maxScale, _scaleAnimDuration);
}

void RotateComponent::KillRunOn() {
    if (_finalizedRotationUI) _finalizedRotationUI.Kill(false);
    if (_finalizedRotationMap) _finalizedRotationMap.Kill(false);
}

} // namespace Tamblor::Code::UI::Components
