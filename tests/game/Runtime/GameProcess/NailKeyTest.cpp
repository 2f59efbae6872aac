// The nail key: the builder nails the resting crate his probe finds in front of him, as a tap on it
// would, and the nailing sound plays at him.
#include "PuzzleRoom.h"

#include "Code/Runtime/Components/NailingComponent.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

using namespace puzzletest;
using Tamblor::Code::Runtime::Components::NailingComponent;
using Tamblor::Code::Runtime::Components::ObjectNailComponent;

TEST_F(PuzzleRoom, TheNailKeyNailsTheRestingCrateInFrontOfTheBuilderAndPlaysTheNailingSound) {
    Play(json::array({At(1, "Crate", 6, 8, Kind("Red")), leveltest::Object(2, "PlayerSpawn", 5.5f, 7.35f, 0, 0)}));
    auto* player = Context().PlayerCharacter();
    ASSERT_NE(player, nullptr);
    auto* nailing = player->GetNode().GetComponent<NailingComponent>();
    ASSERT_NE(nailing, nullptr);
    auto* crate = Find("Map/Crates")->Child(0)->GetComponent<ObjectNailComponent>();
    ASSERT_TRUE(Until([&] { return nailing->ObjectInReach() == crate; }, 50)) << "the probe finds the crate";

    Touch().KeyDown(SDL_SCANCODE_E);
    RunFrames(1);
    Touch().KeyUp(SDL_SCANCODE_E);
    RunFrames(1);
    EXPECT_TRUE(crate->Nailed());
    EXPECT_EQ(Balance().NailsCount(), 2);
    EXPECT_GE(world.GetSystem<engine::audio::AudioSystem>()->Engine().PlayingCount("event:/Level/Nailing"), 1u);
}
