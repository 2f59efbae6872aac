#pragma once
#include "Input/PlayerInput.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Input {
class PlayerInput;
}

namespace Tamblor::Code::Runtime::Components {

/// Turns a press of the primary pointer near its node (within _tapAreaRadius world units, seen through
/// the main camera) into OnObjectTap. Every crate near the press hears it in the same frame; a press
/// that lands on the UI (a button, a window, the wheel) is not a tap.
class TapCheckComponent final : public engine::Component, public engine::di::Injectable<TapCheckComponent> {
public:
    engine::Event<> OnObjectTap;

    void Constructor(Input::PlayerInput& playerInput) { _playerInput = &playerInput; }
    /// A press at this screen position (output pixels, y down).
    void CheckTap(engine::Vec2 touchPos);

    float TapAreaRadius() const { return _tapAreaRadius; }
    static void DescribeFields(engine::assets::ComponentType<TapCheckComponent>& type) {
        type.Field("_tapAreaRadius", &TapCheckComponent::_tapAreaRadius);
    }

protected:
    void OnFrame() override;

private:
    float _tapAreaRadius = 0.6f;
    Input::PlayerInput* _playerInput = nullptr;
};

} // namespace Tamblor::Code::Runtime::Components
