#include "engine/ui/UiTestScene.h"

#include "Code/UI/Components/BlueprintUI.h"
#include "Code/UI/Components/ButtonMouseInteractHandler.h"

#include "engine/ui/Button.h"

using namespace engine;
using namespace Tamblor::Code::UI::Components;

namespace {
render::Sprite Named(const char* name) {
    render::Sprite s;
    s.name = name;
    return s;
}
} // namespace

TEST_F(UiTestScene, PressedButtonShowsTheHoverSpriteUntilReleased) {
    Node* n = Rect("button", {0, 0}, {300, 120});
    auto* image = n->AddComponent<ui::Image>();
    image->sprite = Named("default");
    auto* button = n->AddComponent<ui::Button>();
    button->transition = ui::Transition::None;
    auto* handler = n->AddComponent<ButtonMouseInteractHandler>();
    handler->SetHoverSprite(Named("hover"));
    Frame();
    synth.TouchDown(1, {960, 540});
    Frame();
    EXPECT_EQ(image->sprite.name, "hover");
    synth.TouchMove(1, {1500, 900}); // released elsewhere: still back to the default
    synth.TouchUp(1, {1500, 900});
    Frame();
    EXPECT_EQ(image->sprite.name, "default");
}

TEST_F(UiTestScene, PressingTheSmallBlueprintShowsTheFullOne) {
    Node* full = Rect("full blueprint", {0, 0}, {800, 600});
    full->SetActive(false);
    Node* small = Rect("small blueprint", {700, 300}, {200, 150});
    small->AddComponent<ui::Image>();
    small->AddComponent<BlueprintUI>()->SetBlueprint(full);
    Frame();
    synth.TouchDown(1, {960 + 700, 540 - 300});
    Frame();
    EXPECT_TRUE(full->IsActiveSelf());
    EXPECT_FALSE(small->IsActiveSelf());
}
