// Winning and the pickups through the real game in a closed room: the two halves of the win in either
// order, the door following the blueprint, one win only, and the stars and coins the builder touches.
#include "PuzzleRoom.h"

#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

using namespace puzzletest;
using GameProcess::WinLoseTracker;

namespace {

constexpr engine::Vec2 POSITION{2.5f, -3.5f}; // the red position: column 9 on the floor
constexpr engine::Vec2 ASIDE{4.5f, -3.5f};    // the red crate's start: column 11
constexpr engine::Vec2 DOOR{-1.5f, -3.0f};    // the door's middle: columns 5 and 6, rows 7 and 8
constexpr engine::Vec2 OUTSIDE{-4.5f, -3.4f}; // the builder's start: column 2

struct Winning : PuzzleRoom {
    void SetUp() override {
        Play(json::array({At(1, "Crate", 11, 8, Kind("Red")), At(2, "BlueprintPosition", 9, 8, Position("Red", "0")),
                          leveltest::Object(3, "ExitDoor", 5, 7, 1, 2),
                          leveltest::Object(4, "PlayerSpawn", 2.5f, 7.35f, 0, 0), At(5, "Star", 2, 7),
                          At(6, "Coin", 2, 8), At(7, "Coin", 11, 3)}));
        ASSERT_NE(Context().PlayerCharacter(), nullptr);
    }
    engine::physics::Rigidbody2D& Body(engine::Node* n) { return *n->GetComponent<engine::physics::Rigidbody2D>(); }
    engine::Node* Crate() { return Find("Map/Crates")->Child(0); }
    engine::Node& Builder() { return Context().PlayerCharacter()->GetNode(); }
    void Put(engine::Node* n, engine::Vec2 at) {
        Body(n).SetPosition(at);
        Body(n).SetVelocity({0, 0});
        RunFrames(5);
    }
    bool DoorOpen() {
        auto* animator = Find("Map/Props")->Child(0)->GetComponent<engine::animation::Animator>();
        return animator->GetBool(engine::animation::StringToHash("ExitAvalible"));
    }
};

} // namespace

TEST_F(Winning, TheStarAndCoinHeTouchedAreCountedAndPaidWhatACrateTouchesStays) {
    auto* pickups = Context().CollectablesTracker();
    ASSERT_NE(pickups, nullptr);
    EXPECT_EQ(pickups->StarsCollected(), 1);
    EXPECT_EQ(Find("Map/Stars")->ChildCount(), 0u);
    EXPECT_EQ(Reported("star_collected"), 1);
    EXPECT_EQ(Wallet().GetCoins(), 1) << "the coin at his feet; the crate fell through the other";
    EXPECT_EQ(Find("Map/Coins")->ChildCount(), 1u);

    // A pickup outside the holders goes when he touches it, but counts for nothing.
    engine::assets::InstantiateOptions at;
    at.scene = &world.ActiveScene();
    at.position = engine::Vec3(Builder().Position().XY());
    engine::Handle<engine::Node> stray(
        engine::assets::TemplateInstantiator::Instantiate(world, *game->Templates().Get("Level/Coin"), at));
    RunFrames(5);
    EXPECT_FALSE(stray);
    EXPECT_EQ(Wallet().GetCoins(), 1);
    EXPECT_GE(world.GetSystem<engine::audio::AudioSystem>()->Engine().PlayingCount("event:/Objects/CoinPickup"), 1u)
        << "its ring plays where it was";
}

TEST_F(Winning, TheDoorFollowsTheBlueprintAndTheLevelIsWonOnceWhenBothHalvesMeetInEitherOrder) {
    EXPECT_FALSE(DoorOpen());
    // The blueprint full, then emptied again before he gets to the door: the door opens and shuts.
    Put(Crate(), POSITION);
    EXPECT_TRUE(DoorOpen());
    EXPECT_EQ(WinLose().WinCount(), 0);
    Put(Crate(), ASIDE);
    EXPECT_FALSE(DoorOpen());
    // He stands in the door first; the crate falling into place later wins in that physics step.
    Put(&Builder(), DOOR);
    ASSERT_TRUE(WinLose().PlayerOnExit());
    EXPECT_EQ(WinLose().WinCount(), 0);
    const int coins = Wallet().GetCoins();
    engine::LogCapture log;
    Put(Crate(), POSITION);
    EXPECT_EQ(WinLose().WinCount(), 1);
    EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
    EXPECT_NE(Window<Tamblor::Code::UI::Windows::WinLose::WinWindow>(), nullptr);
    EXPECT_EQ(Wallet().GetCoins(), coins + Balance().LevelReward());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error parsing scene name")) << "not a SceneID: nothing stored";

    // A second report of both halves (two in one physics step) pays nothing more.
    WinLose().PlacementTrackerStatus(true);
    WinLose().PlayerOnExitStatus(true);
    EXPECT_EQ(WinLose().WinCount(), 1);
    EXPECT_EQ(Wallet().GetCoins(), coins + Balance().LevelReward());
    EXPECT_EQ(Reported("level_completed"), 1);
}

TEST(LevelTime, IsMinutesAndSecondsRoundedToTheNearestSecondHalvesToEven) {
    const std::pair<double, const char*> cases[] = {{0, "0:00"},    {3, "0:03"},  {7.4, "0:07"},    {59.5, "1:00"},
                                                    {60.4, "1:00"}, {90, "1:30"}, {754.6, "12:35"}, {2.5, "0:02"},
                                                    {3.5, "0:04"},  {-1, "0:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(WinLoseTracker::FormatLevelTime(seconds), text) << seconds;
}
