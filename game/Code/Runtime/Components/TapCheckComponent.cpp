#include "Code/Runtime/Components/TapCheckComponent.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace Tamblor::Code::Runtime::Components {

void TapCheckComponent::OnFrame() {
    auto* input = GetWorld().GetSystem<engine::input::InputSystem>();
    if (!input) return;
    const engine::input::PointerState& pointer = input->PrimaryPointer();
    if (!pointer.wentDownThisFrame) return;
    // A press on a button or window (the pause menu's resume over a crate, the wheel) is not a tap on
    // what lies under it.
    if (auto* ui = GetWorld().GetSystem<engine::ui::UiSystem>(); ui && ui->IsPointerOverUi(pointer.pressPosition))
        return;
    CheckTap(pointer.pressPosition);
}

void TapCheckComponent::CheckTap(engine::Vec2 touchPos) {
    auto* render = GetWorld().GetSystem<engine::render::RenderSystem>();
    if (!render) return; // no camera, no world point to compare with
    // A tap on a button or a window (the pause window over the level, a purchase offer) is not a tap on
    // the crate behind it.
    if (auto* ui = GetWorld().GetSystem<engine::ui::UiSystem>(); ui && ui->IsPointerOverUi(touchPos)) return;
    const engine::Vec2 world = render->GetCamera().ScreenToWorld(touchPos);
    const engine::Vec3 at = GetNode().Position();
    const float dx = world.x - at.x;
    const float dy = world.y - at.y;
    if (dx * dx + dy * dy <= _tapAreaRadius * _tapAreaRadius) OnObjectTap.Raise();
}

} // namespace Tamblor::Code::Runtime::Components
