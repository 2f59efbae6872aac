#include "CreatureRoom.h"

#include "Code/Runtime/Components/Movement/MirrorComponent.h"
#include "Code/Runtime/Enemy/EnemyAnimatorComponent.h"
#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"

#include <algorithm>
#include <cmath>

namespace leveltest {
namespace {

using Tamblor::Code::Infrastructure::Data::CharacterAnimationName;
using Tamblor::Code::Runtime::Components::Movement::MirrorComponent;
using Tamblor::Code::Runtime::Enemy::EnemyAnimatorComponent;
using Tamblor::Code::Runtime::EnemyCharacter::PlatformPatrollingComponent;

struct Turn {
    int stopFrame; // first frame of standing still before the turn
    int turnFrame; // frame after which it faces the other way
    float stopX;   // where it stood
};

/// Follows one enemy for `frames` frames and notes every stop-and-turn.
std::vector<Turn> Watch(CreatureRoom& room, engine::Node* enemy, int frames, float* minX = nullptr,
                        float* maxX = nullptr) {
    auto* mirror = enemy->GetComponent<MirrorComponent>();
    std::vector<Turn> turns;
    bool facing = mirror->Mirrored();
    int stoppedSince = -1;
    float lo = 1e9f, hi = -1e9f;
    for (int f = 1; f <= frames; ++f) {
        room.RunFrames(1);
        const float vx = CreatureRoom::Body(enemy).Velocity().x;
        const float x = enemy->Position().x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        if (std::fabs(vx) < 0.01f) {
            if (stoppedSince < 0) stoppedSince = f;
        } else {
            stoppedSince = -1;
        }
        if (mirror->Mirrored() != facing) {
            facing = mirror->Mirrored();
            turns.push_back({stoppedSince, f, x});
        }
    }
    if (minX) *minX = lo;
    if (maxX) *maxX = hi;
    return turns;
}

using EnemyPatrol = CreatureRoom;

TEST_F(EnemyPatrol, AnEnemyWalksToThePlatformsEdgeWaitsItsDelayTurnsAndWalksBack) {
    Play("PatrolRoom",
         {"############", "#..........#", "#..........#", "#..........#", "#...####...#", "#..........#",
          "#..........#", "############"},
         json::array({Object(1, "EnemySpawn", 5.5f, 3.5f, 0, 0)}));
    ASSERT_EQ(Enemies().size(), 1u);
    engine::Node* enemy = Enemies()[0];
    auto* patrol = enemy->GetComponent<PlatformPatrollingComponent>();
    ASSERT_NE(patrol, nullptr);
    EXPECT_FLOAT_EQ(patrol->EdgeWaitingDelay(), 1.0f) << "from EnemyStaticData";
    float minX = 0, maxX = 0;
    const std::vector<Turn> turns = Watch(*this, enemy, 500, &minX, &maxX);
    ASSERT_GE(turns.size(), 3u);
    const float left = Tile(4, 4).x - 0.5f, right = Tile(7, 4).x + 0.5f; // the platform's ends
    for (size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        // 1 s is 50 frames of 0.02 s; one step either way.
        EXPECT_NEAR(turns[i].turnFrame - turns[i].stopFrame + 1, 50, 1);
        // It stands where its front probe (0.3 ahead, inside the capsule's width) just passed the edge.
        const float edge = i % 2 == 0 ? right : left;
        EXPECT_NEAR(std::fabs(turns[i].stopX - edge), 0.3f, 0.1f);
    }
    EXPECT_GT(minX, left) << "it never walks off";
    EXPECT_LT(maxX, right);
    auto* animator = enemy->GetComponent<EnemyAnimatorComponent>();
    EXPECT_TRUE(animator->CurrentAnimationState() == CharacterAnimationName::Run ||
                animator->CurrentAnimationState() == CharacterAnimationName::Idle);
}

TEST_F(EnemyPatrol, AWallAheadStopsItTheSameWayAndBlockedOnBothSidesItTurnsEveryDelay) {
    Play("WallRoom", {"##########", "#........#", "#........#", "#.#....#.#", "##########"},
         json::array({Object(1, "EnemySpawn", 4.5f, 3.5f, 0, 0)}));
    engine::Node* enemy = Enemies().at(0);
    const std::vector<Turn> turns = Watch(*this, enemy, 400);
    ASSERT_GE(turns.size(), 2u);
    const float wallFace = Tile(7, 3).x - 0.5f;
    EXPECT_NEAR(turns[0].turnFrame - turns[0].stopFrame + 1, 50, 1);
    EXPECT_NEAR(wallFace - turns[0].stopX, 0.3f + 0.2f, 0.1f) << "the wall ray reaches 0.2 past the probe";

    // Walled in on both sides with no room to walk (crates dropped just clear of it, resting on the
    // floor): it stands and turns once a second.
    const float floorTop = Tile(1, 4).y + 0.5f;
    engine::Node* crateLeft = Spawn("Level/Crate/Red", {enemy->Position().x - 0.88f, floorTop + 0.49f});
    engine::Node* crateRight = Spawn("Level/Crate/Red", {enemy->Position().x + 0.88f, floorTop + 0.49f});
    ASSERT_TRUE(crateLeft && crateRight);
    RunFrames(60);
    const std::vector<Turn> boxed = Watch(*this, enemy, 260);
    ASSERT_GE(boxed.size(), 4u);
    for (size_t i = 1; i < boxed.size(); ++i) EXPECT_NEAR(boxed[i].turnFrame - boxed[i - 1].turnFrame, 50, 1) << i;
}

} // namespace
} // namespace leveltest
