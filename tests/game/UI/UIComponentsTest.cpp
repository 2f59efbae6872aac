/*
 * Feeds synthetic touches and mouse moves to small UI components and checks the sprite, node or
 * sound that results. Each test builds its nodes, runs a frame to set them up, sends input and
 * runs frames again before looking, because input takes effect only when a frame processes it.
 */
#include "support/UiTestScene.h"

#include "Code/UI/Components/BlueprintUI.h"
#include "Code/UI/Components/ButtonMouseInteractHandler.h"
#include "Code/UI/Components/ButtonSoundComponent.h"
#include "support/RecordingSound.h"

#include "engine/ui/Button.h"

using namespace engine;
using namespace Tamblor::Code::UI::Components;

namespace {
// Sets nothing but the name, which is all the tests use to tell sprites apart.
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
    // Turns off the button's own visual change, so the sprite can only be swapped by the handler
    // under test.
    button->transition = ui::Transition::None;
    auto* handler = n->AddComponent<ButtonMouseInteractHandler>();
    handler->SetHoverSprite(Named("hover"));
    Frame();
    synth.TouchDown(1, {960, 540});
    Frame();
    EXPECT_EQ(image->sprite.name, "hover");
    // This point is 540 right of and 360 below the button's centre, far outside its half size of
    // 150 by 60.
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
    // Rect offsets run upwards from the screen centre while touch positions run downwards, so y is
    // subtracted: the rect at (700, 300) is touched at (1660, 240).
    synth.TouchDown(1, {960 + 700, 540 - 300});
    Frame();
    EXPECT_TRUE(full->IsActiveSelf());
    EXPECT_FALSE(small->IsActiveSelf());
}

TEST_F(UiTestScene, AButtonSoundsItsHoverOnEnteringAndItsClickOnceAClickCompletes) {
    testing_support::RecordingSound sound;
    // Set before the sound component is added, so that the component receives the recording
    // service.
    world.SetDefaultInjector([&](Component& c) {
        if (auto* s = dynamic_cast<ButtonSoundComponent*>(&c)) s->Construct(sound);
    });
    Node* n = Rect("button", {0, 0}, {300, 120});
    n->AddComponent<ui::Image>();
    n->AddComponent<ui::Button>();
    n->AddComponent<ButtonSoundComponent>()->SetSounds("event:/UI/ButtonClick", "event:/UI/ButtonHover");
    Frame();
    synth.MouseMove({100, 100}); // outside
    Frame();
    EXPECT_TRUE(sound.oneShots.empty());
    synth.MouseMove({960, 540});
    Frame();
    EXPECT_EQ(sound.CountOneShots("event:/UI/ButtonHover"), 1u);
    EXPECT_EQ(sound.CountOneShots("event:/UI/ButtonClick"), 0u);
    // The pointer is already over the button, so the click must not count as entering again; the
    // hover count below stays at 1.
    Click({960, 540});
    EXPECT_EQ(sound.CountOneShots("event:/UI/ButtonClick"), 1u);
    EXPECT_EQ(sound.CountOneShots("event:/UI/ButtonHover"), 1u);
}
