/*
 * Runs a map rotator inside a small live World and checks when it turns, toward which angle, how
 * its sound follows and how a burst of dust lands on the turned map. Synthetic key presses pass
 * through the input system and PlayerInput to the rotator, which reacts in the physics steps and
 * turns the level node with a tween; whatever hangs under that node turns with it. The fixture
 * listens to OnRotate and logs the step and target of each start, and the tests compare those logs
 * with the node's real angle. MakeRotator has to run before level or rotator is used, and the
 * key-driven tests enable input before pressing anything.
 */
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"
#include "Code/Runtime/Environment/DustSpawner.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Input/PlayerInput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/MemoryPreferenceStore.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapNode.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using Tamblor::Code::Infrastructure::StaticData::MapRotatorStaticData;
using Tamblor::Code::Runtime::Environment::DustSpawner;
using Tamblor::Code::Runtime::Environment::MapRotator;
namespace Services = Tamblor::Code::Infrastructure::Services;
using Tamblor::Input::PlayerInput;

namespace {

// One frame of this length runs one physics step, so frame counts in the tests can be read as step
// counts.
constexpr float STEP = Time::DEFAULT_FIXED_STEP;

// Declaration order matters: the systems and helpers below take references to members above them,
// and the world, declared first, is destroyed last.
struct RotatorFixture : ::testing::Test {
    World world;
    input::InputSystem& input = world.AddSystem<input::InputSystem>(SystemOrder::Input);
    input::SyntheticInput keys{input};
    PlayerInput player{input};
    // Silent mode lets the real bank load and playback states advance without an output device, so
    // the sound tests can ask an instance whether it plays.
    audio::AudioSystem& audio = world.AddSystem<audio::AudioSystem>(
        SystemOrder::Audio,
        audio::AudioEngine::Create({std::string(TAMBLOR_CONTENT_DIR) + "/audio/bank.json",
                                    std::string(TAMBLOR_GENERATED_DIR) + "/audio", audio::OutputMode::Silent}));
    platform::MemoryPreferenceStore store;
    Services::SaveLoadService::PersistentProgressService progress;
    Services::SaveLoadService::SaveLoadService saveLoad{progress, store};
    Services::Sound::SoundService* sound = nullptr;
    Node* level = nullptr;
    MapRotator* rotator = nullptr;
    std::vector<uint64_t> rotateSteps; // physics step in which each rotation tween started
    // Target angle passed with each start; index i belongs to the same start as rotateSteps[i].
    std::vector<Vec3> rotateAngles;

    // Progress is set before the sound service is constructed on it and initialised. The injector
    // must be in place before MakeRotator adds the rotator, because that is how the rotator
    // receives its input and sound; other component types fail the cast and pass through
    // untouched.
    RotatorFixture() {
        routine::RoutineSystem::Install(world);
        tween::TweenSystem::Install(world);
        world.AddSystem<physics::PhysicsWorld>(SystemOrder::Physics);
        progress.SetProgress(Services::SaveLoadService::PlayerProgress{});
        sound = world.CreateNode("ProjectContext")->AddComponent<Services::Sound::SoundService>();
        sound->Construct(progress, saveLoad);
        sound->Init();
        world.SetDefaultInjector([this](Component& c) {
            if (auto* r = dynamic_cast<MapRotator*>(&c)) r->Construct(player, *sound);
        });
    }
    // Builds the object under test, leaving level at angle 0. The inner block closes the creation
    // batch before the sound is named and Init is called, and the subscription comes last, so the
    // logs start empty.
    void MakeRotator() {
        {
            CreationBatch batch(world); // as a level template makes them: both on the rotating root
            level = world.CreateNode("Level");
            rotator = level->AddComponent<MapRotator>();
            level->AddComponent<DustSpawner>();
        }
        rotator->SetRotateSound("event:/Level/Rotation");
        rotator->Init(MapRotatorStaticData{}); // 5 degrees in 0.15 s
        // Both vectors are filled in the same call, which keeps them equally long and lets a test
        // pair a start with its target.
        rotator->OnRotate.Subscribe(this, [this](Vec3 a) {
            rotateSteps.push_back(world.GetTime().PhysicsStepCount());
            rotateAngles.push_back(a);
        });
    }
    void Frame(float dt = STEP) { world.Tick(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Starting counts as playing too, since a freshly started instance may not have reached
    // Playing when a test looks.
    bool SoundPlays() const {
        auto state = rotator->RotationInstance().GetPlaybackState();
        return state == audio::PlaybackState::Playing || state == audio::PlaybackState::Starting;
    }
    // The node's rotation may be negative; wrapping puts it on the scale of the targets, so one
    // step to the right from 0 reads as 355, not -5.
    float Angle() const { return WrapAngle360(level->Rotation()); }
    // Gives up after maxFrames without failing, so callers check the angle afterwards to learn
    // whether the turn really ended.
    void RunUntilStill(int maxFrames = 200) {
        for (int i = 0; i < maxFrames && rotator->IsRotating(); ++i) Frame();
    }
};

} // namespace

// Eighteen steps of 5 degrees make the quarter: 0 - 90 wraps to 270. The first half checks the
// chain of tweens, the second that physics follows the turned walls.
TEST_F(RotatorFixture, HoldingRightTurnsAQuarterInFiveDegreeStepsAndCratesSettleOnTheNewFloor) {
    std::string error;
    tilemap::TileMapLoadOptions options;
    options.knownClasses = {"Crate", "PlayerSpawn"};
    auto map = tilemap::TileMapData::Load(std::string(TAMBLOR_CONTENT_DIR) + "/levels/TestRoom.tmj", options, error);
    ASSERT_TRUE(map) << error;
    MakeRotator();
    // The room hangs centred on the rotator so it turns about its middle.
    tilemap::TileMapNodeOptions where;
    where.parent = level;
    where.localPosition = {-10, 6};
    // The node gets its own copy of the map data, while the loaded map stays here to supply the
    // object layers below.
    Node* mapNode = tilemap::CreateTileMapNode(world, std::make_shared<tilemap::TileMapData>(*map), where);
    // The crates need solid walls from the first frame; if the collider were not simulated, they
    // would fall out of the room and the later checks would mean nothing.
    ASSERT_TRUE(mapNode->GetComponent<physics::TileMapCollider>()->IsSimulated());
    std::vector<Node*> crates;
    for (auto& layer : map->ObjectLayers())
        for (auto& o : layer.objects) {
            if (o.className != "Crate") continue;
            // Parented to the map, a crate keeps its position in map coordinates, which is what
            // lets the end of the test measure from the wall without undoing the rotation.
            Node* c = world.CreateNode(o.name, mapNode);
            c->SetLocalPosition(Vec3(o.center));
            c->AddComponent<physics::BoxCollider>(o.size);
            c->AddComponent<physics::Rigidbody2D>();
            crates.push_back(c);
        }
    ASSERT_EQ(crates.size(), 3u);
    Frames(30); // crates settle on the floor

    player.EnableAllInput();
    keys.KeyDown(SDL_SCANCODE_RIGHT);
    std::vector<uint64_t> completed; // physics step in which each tween was seen to end
    bool wasRotating = false;
    // Stops at the start of the 18th step, not its end, so that the key is released while that
    // step still turns and no 19th begins. The 400 frames only bound a rotator that never gets
    // there.
    for (int i = 0; i < 400 && rotateAngles.size() < 18; ++i) {
        Frame();
        // The counter is read after the tick and has already moved on, hence the minus one. If it
        // reads 101, the tween ended in step 100 and the next must start in step 101, the very
        // next frame.
        if (wasRotating && !rotator->IsRotating()) completed.push_back(world.GetTime().PhysicsStepCount() - 1);
        wasRotating = rotator->IsRotating();
    }
    keys.KeyUp(SDL_SCANCODE_RIGHT);
    RunUntilStill();
    ASSERT_EQ(rotateAngles.size(), 18u);
    // The targets run 355, 350 and so on down to 270 for i = 17.
    for (size_t i = 0; i < rotateAngles.size(); ++i)
        EXPECT_NEAR(rotateAngles[i].z, 360.0f - 5.0f * static_cast<float>(i + 1), 1e-3f) << "step " << i;
    // The 18th ending falls outside the loop, so 17 are enough; the check also guards completed[i
    // - 1] below, whose highest index is 16.
    ASSERT_GE(completed.size(), 17u);
    for (size_t i = 1; i < rotateSteps.size(); ++i)
        EXPECT_EQ(rotateSteps[i], completed[i - 1] + 1) << "step " << i << " did not start right after the last";
    EXPECT_NEAR(Angle(), 270, 0.01f);

    // Clockwise a quarter: the old right wall (inner face at map x = 19) is the floor now.
    Frames(250);
    // Each crate rests on it or on a crate that does: one, two or three crate widths from the wall.
    bool onFloor = false;
    // A crate centre lies half a width from what it rests on, so valid distances are 0.5, 1.5 and
    // 2.5. For x = 17.5 the distance is 1.5, less 0.5 is 1, a whole number: second in a stack. The
    // limit of 3 rules out a crate that hangs further up.
    for (Node* c : crates) {
        EXPECT_LT(c->GetComponent<physics::Rigidbody2D>()->Velocity().Length(), 0.05f) << c->Name();
        const float fromWall = 19 - c->LocalPosition().x;
        EXPECT_NEAR(fromWall - 0.5f, std::round(fromWall - 0.5f), 0.1f) << c->Name() << " at " << fromWall;
        EXPECT_LT(fromWall, 3) << c->Name();
        onFloor |= std::fabs(fromWall - 0.5f) < 0.1f;
    }
    EXPECT_TRUE(onFloor);
    EXPECT_GT(crates[0]->LocalPosition().x, 15); // the crate from the far corner slid across the room
}

// Feeds values straight to RotateByInput, without keys, to pin both limits: 0.05 does nothing at
// all, and a direction needs more than 0.1 in size.
TEST_F(RotatorFixture, InputThresholds) {
    MakeRotator();
    rotator->RotateByInput(0.05f);
    Frame();
    EXPECT_FALSE(rotator->IsRotating());
    EXPECT_TRUE(rotateAngles.empty());

    rotator->RotateByInput(0.1f); // passes the dead zone but picks no direction: restarts toward the target
    EXPECT_TRUE(rotator->IsRotating());
    Frame();
    ASSERT_EQ(rotateAngles.size(), 1u);
    EXPECT_EQ(rotateAngles[0], Vec3(0, 0, 0));

    // Exactly -0.1 still leaves the target at 0, while -0.11 moves it. The sign is reversed:
    // negative input adds 5 degrees, as the left key does.
    rotator->RotateByInput(-0.1f);
    EXPECT_EQ(rotator->TargetAngle(), Vec3(0, 0, 0));
    rotator->RotateByInput(-0.11f);
    EXPECT_EQ(rotator->TargetAngle(), Vec3(0, 0, 5));
}

// One long frame makes several physics steps before the level has visibly turned. OnRotate fires
// for all three, yet the target moves by a single step, to 355 and not 345.
TEST_F(RotatorFixture, SeveralStepsInOneFrameRestartTowardTheSameTarget) {
    MakeRotator();
    player.EnableAllInput();
    keys.KeyDown(SDL_SCANCODE_RIGHT);
    Frame();         // reads the key
    Frame(3 * STEP); // three physics steps with the same input
    EXPECT_EQ(rotator->TargetAngle(), Vec3(0, 0, 355));
    EXPECT_EQ(rotateAngles.size(), 3u);
    keys.KeyUp(SDL_SCANCODE_RIGHT);
    RunUntilStill();
    EXPECT_NEAR(Angle(), 355, 0.01f);
}

TEST_F(RotatorFixture, LeftDuringARightStepWaitsThenTurnsBack) {
    MakeRotator();
    player.EnableAllInput();
    keys.KeyDown(SDL_SCANCODE_RIGHT);
    Frames(2); // read, then the step starts
    ASSERT_TRUE(rotator->IsRotating());
    keys.KeyUp(SDL_SCANCODE_RIGHT);
    keys.KeyDown(SDL_SCANCODE_LEFT);
    Frames(3);
    EXPECT_EQ(rotator->TargetAngle(), Vec3(0, 0, 355)); // ignored while the step turns
    EXPECT_EQ(rotateAngles.size(), 1u);
    // Waits for the first step to finish and the held left key to take effect; the bound keeps a
    // missing second start from hanging the test.
    for (int i = 0; i < 50 && rotateAngles.size() < 2; ++i) Frame();
    ASSERT_EQ(rotateAngles.size(), 2u);
    EXPECT_EQ(rotateAngles[1], Vec3(0, 0, 0)); // last target plus one step: back where it was
    keys.KeyUp(SDL_SCANCODE_LEFT);
    RunUntilStill();
    // The level may come to rest a hair below zero and read 359.999, so the difference is taken
    // around the circle.
    EXPECT_LT(std::fabs(DeltaAngle(0, Angle())), 0.01f);
}

// The angle handed over is absolute: the level ends at 40 although that is no single step from its
// old target of 0.
TEST_F(RotatorFixture, RotateByImageIgnoresTheCurrentTarget) {
    MakeRotator();
    rotator->RotateByImage({0, 0, 40}, 3);
    Frame();
    ASSERT_EQ(rotateAngles.size(), 1u);
    Frames(3);
    // Four frames into the turn. The later comparison with this value shows that the repeated
    // request neither stopped the tween nor sent it back.
    const float midway = Angle();
    rotator->RotateByImage({0, 0, 40}, 3); // dragging within one step: the tween goes on
    Frame();
    EXPECT_EQ(rotateAngles.size(), 1u);
    EXPECT_GT(Angle(), midway);
    RunUntilStill();
    EXPECT_NEAR(Angle(), 40, 0.01f);
    // Ten degrees from where the level now rests, so this is a new request and OnRotate fires
    // again.
    rotator->RotateByImage({0, 0, 30}, 1);
    Frame();
    EXPECT_EQ(rotateAngles.size(), 2u);
}

// The comparison is a plain difference: 359.5 against 0 gives 359.5 and fails, though the two are
// half a degree apart on the circle, while 360 gives 0.5 and passes. 358.4 is 1.1 away and already
// too far.
TEST_F(RotatorFixture, CloseEnoughHasNoWrapAround) {
    MakeRotator();
    level->SetRotation(-0.5f); // reads as 359.5
    EXPECT_FALSE(rotator->IsCloseEnough({0, 0, 0}));
    EXPECT_TRUE(rotator->IsCloseEnough({0, 0, 359}));
    EXPECT_TRUE(rotator->IsCloseEnough({0, 0, 360}));
    EXPECT_FALSE(rotator->IsCloseEnough({0, 0, 358.4f}));
}

TEST_F(RotatorFixture, SoundRunsUntilHalfASecondAfterTheLastRequest) {
    MakeRotator();
    ASSERT_TRUE(rotator->RotationInstance().IsValid());
    EXPECT_FALSE(SoundPlays());
    player.EnableAllInput();
    keys.KeyDown(SDL_SCANCODE_RIGHT);
    for (int i = 0; i < 100 && rotateAngles.size() < 3; ++i) {
        Frame();
        // Nothing is expected until the first start is logged, because the first frame merely
        // reads the key.
        if (!rotateAngles.empty()) {
            EXPECT_TRUE(SoundPlays());
        }
    }
    keys.KeyUp(SDL_SCANCODE_RIGHT);
    const double lastRequest = world.GetTime().TimeSinceStart() - STEP; // the step of the frame before reading
    // Checking ends at 0.44 s, a little short of the half second, so that the length of a frame
    // cannot decide the result; the three frames after it carry the time past the limit.
    while (world.GetTime().TimeSinceStart() < lastRequest + 0.44) {
        Frame();
        EXPECT_TRUE(SoundPlays()) << world.GetTime().TimeSinceStart();
    }
    Frames(3);
    EXPECT_FALSE(SoundPlays());
}

TEST_F(RotatorFixture, DestroyedMidTurnLeavesTheLevelWhereItIsAndSilencesTheLoop) {
    MakeRotator();
    rotator->RotateToAngle({0, 0, 90}, 4);
    Frames(5);
    ASSERT_TRUE(SoundPlays());
    // The handle is copied while the rotator still exists. SoundPlays goes through the rotator and
    // cannot be used once it is destroyed.
    const audio::EventInstance loop = rotator->RotationInstance();
    // Destroys the component alone; the level node stays, so Angle keeps working.
    world.Destroy(rotator); // gone at the end of this frame (a restart during a turn)
    Frame();
    const float angle = Angle();
    // A tween or loop that outlived the rotator would show itself over these frames as a changed
    // angle or a playing state.
    Frames(40);
    EXPECT_NEAR(Angle(), angle, 1e-4f);
    EXPECT_NE(loop.GetPlaybackState(), audio::PlaybackState::Playing);
    EXPECT_NE(loop.GetPlaybackState(), audio::PlaybackState::Starting);
}

TEST_F(RotatorFixture, DustBurstLandsOnCellsOfTheTurnedMapWithoutRotation) {
    MakeRotator();
    std::string error;
    auto map = tilemap::TileMapData::Parse(R"({"width":6,"height":4,"tilewidth":8,"tileheight":8,
        "layers":[{"name":"Ground","type":"tilelayer","width":6,"height":4,"data":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}]})",
                                           "dust.tmj", {}, error);
    ASSERT_TRUE(map) << error;
    Node* mapNode = world.CreateNode("Map", level);
    // Centres the map on the level: 6 by 4 cells, so its corner sits 3 to the left and 2 up.
    mapNode->SetLocalPosition({-3, 2});
    auto* tiles = mapNode->AddComponent<tilemap::TileMap>(std::make_shared<tilemap::TileMapData>(*map));
    auto* spawner = rotator->GetDustSpawner();
    ASSERT_EQ(spawner, level->GetComponent<DustSpawner>());
    spawner->SetTilemap(tiles);
    spawner->SetDustTemplates({std::make_shared<assets::ObjectTemplate>(
        "Dust", "dust.json", false,
        std::vector<assets::NodeData>{assets::NodeData{"Dust", true, {}, 0, {1, 1, 1}, {}, {}}})});
    spawner->SetDustAmount(4, 4); // an empty range: exactly four
    // The dust hangs under the turned map, so it must cancel these 30 degrees to stand upright in
    // the world, as the rotation check below demands.
    level->SetRotation(30);
    spawner->SpawnDusts(0.3f);
    Frames(5);
    spawner->SpawnDusts(0.1f); // replaces the pending burst
    Frames(3);
    // Eight frames after the first call and three after the second, neither delay has run out.
    EXPECT_EQ(mapNode->ChildCount(), 0u);
    Frames(4);
    ASSERT_EQ(mapNode->ChildCount(), 4u);
    for (auto& dust : mapNode->Children()) {
        EXPECT_NEAR(dust->Rotation(), 0, 1e-4f);
        // Back in the map's own frame the turn drops out, and a cell corner has whole-number
        // coordinates again.
        const Vec2 local = mapNode->InverseTransformPoint(dust->Position().XY());
        EXPECT_NEAR(local.x, std::round(local.x), 1e-4f); // a cell's corner
        EXPECT_NEAR(local.y, std::round(local.y), 1e-4f);
        // Rounded before the cast, which cuts off decimals: 2.9999 would otherwise become cell 2
        // instead of 3.
        EXPECT_TRUE(tiles->GetCellBounds().Contains(
            {static_cast<int>(std::round(local.x)), static_cast<int>(std::round(local.y))}));
    }
    // Long enough for the replaced 0.3 s burst to appear if it were still pending; it would raise
    // the count to 8.
    Frames(30);
    EXPECT_EQ(mapNode->ChildCount(), 4u); // one burst only
}
