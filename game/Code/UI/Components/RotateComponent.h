#pragma once
#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Input/PlayerInput.h"
#include "engine/platform/Haptics.h"
#include "Code/UI/Components/RotateState.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/Injectable.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/PointerHandlers.h"

#include <cstdint>

namespace engine::platform {
class Haptics;
}
namespace Tamblor::Input {
class PlayerInput;
}
namespace Tamblor::Code::Runtime::Environment {
class MapRotator;
}
namespace Tamblor::Code::Infrastructure::Services::SceneContext {
class ISceneContextService;
}

namespace Tamblor::Code::UI::Components {

/// The round rotation wheel. While dragged it follows the finger around its centre in whole rotation
/// steps and sends the level to its angle; on release wheel and level run on by the wheel's last
/// measured turn. In the tutorial it plays one scripted turn per permission instead.
class RotateComponent final : public engine::Component,
                              public engine::ui::DragHandler,
                              public engine::di::Injectable<RotateComponent> {
public:
    static constexpr int32_t HALF_CIRCLE_ANGLE = 180;
    static constexpr int32_t FULL_CIRCLE_ANGLE = 360;

    /// Raised when a scripted tutorial turn is complete.
    engine::Event<RotateState> RotateDone;

    void Construct(Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                   Input::PlayerInput& playerInput, engine::platform::Haptics& haptics,
                   Infrastructure::Services::Accessibility::IAccessibilityService& accessibility);

    /// The wheel's local rotation; also the handler of the rotator's OnRotate.
    void SetRotation(engine::Vec3 roundedAngle);
    void SetTutorialState(RotateState newState) { _tutorialState = newState; }
    const RotateState& TutorialState() const { return _tutorialState; }
    void CalculateAngularVelocity() { _angularVelocity = engine::DeltaAngle(_angleOne, _angleTwo); }
    float AngularVelocity() const { return _angularVelocity; }
    bool IsHeld() const { return _held; }
    bool TutorialMode() const { return _tutorialMode; }
    void SetTutorialMode(bool tutorialMode) { _tutorialMode = tutorialMode; }

    /// The wheel's z angle in [0, 360).
    float WheelAngle() const;
    /// The wheel's angle snapped to the nearest whole step of the rotator (halves to even).
    int32_t GetCorrectAngle() const;
    /// The signed shortest turn from m to w, in [-180, 180).
    static int32_t GetAngleDelta(int32_t w, int32_t m);
    static int32_t GetStepCount(int32_t delta, float rotateStep);

    void OnBeginDrag(const engine::ui::PointerEvent& e) override;
    void OnDrag(const engine::ui::PointerEvent& e) override;
    void OnEndDrag(const engine::ui::PointerEvent& e) override;

    static void DescribeFields(engine::assets::ComponentType<RotateComponent>& type);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool IsDragWorldPoint(engine::Vec2 screen, engine::Vec2& point) const;
    float FingerAngle(engine::Vec2 point) const;
    float BodyRotation() const;
    float LevelAngle() const;
    void ScaleDown();
    void ScaleUp();
    void RotateSelf(engine::Vec2 point);
    void RotateMap();
    void CanRotateInTutorial();
    // True when the finger has turned, since the drag began, the way the tutorial's state asks for.
    bool TurnsTheTutorialWay(engine::Vec2 point) const;
    void KillRunOn();

    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    Input::PlayerInput* _playerInput = nullptr;
    engine::platform::Haptics* _haptics = nullptr;
    /// The player's comfort switches: vibration, and reduced motion (no press pulse).
    Infrastructure::Services::Accessibility::IAccessibilityService* _accessibility = nullptr;
    engine::Handle<Runtime::Environment::MapRotator> _rotator;

    float _scalePercentageIntensity = 10;
    float _scaleAnimDuration = 0.15f;
    bool _tutorialMode = false;
    RotateState _tutorialState;
    float _dragStartRotation = 0;
    // Direction of the finger from the wheel's centre when the drag began, degrees.
    float _dragStartFingerAngle = 0;
    engine::tween::TweenHandle _scalingTween;
    engine::Vec3 _maxScale{1, 1, 1};
    engine::Vec3 _minScale{1, 1, 1};
    float _angleOne = 0;
    float _angleTwo = 0;
    float _timeBtwCalc = 0;
    float _angularVelocity = 0;
    float _timePeriod = 0.1f;
    float _finalizedRotationDuration = 0.8f;
    engine::tween::TweenHandle _finalizedRotationUI;
    engine::tween::TweenHandle _finalizedRotationMap;
    bool _held = false;
};

} // namespace Tamblor::Code::UI::Components
