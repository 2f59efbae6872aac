// Checking a pose for a body before putting it there: how far its shapes reach, and whether they would
// sink into something, in a world that simulates in a turned frame.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::physics;

namespace {

constexpr int GROUND = 1, CRATES = 2, HERO = 3, TRIGGERS = 4;

struct BodyFit : ::testing::Test {
    World world;
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>(SystemOrder::Physics);
    Node* level = nullptr;
    Rigidbody2D* hero = nullptr;

    Node* Make(const char* name, Vec2 at, Vec2 size, int layer, bool dynamic = false, bool trigger = false) {
        Node* n = world.CreateNode(name, level);
        n->SetPosition(Vec3(at));
        n->SetRotation(0); // upright in the world, turned in the frame
        auto* box = n->AddComponent<BoxCollider>(size);
        box->SetLayer(layer);
        box->SetTrigger(trigger);
        if (dynamic) n->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        return n;
    }

    void SetUp() override {
        {
            CreationBatch batch(world);
            // The frame is turned, so every pose below has to pass through it both ways.
            level = world.CreateNode("Level");
            level->SetRotation(30);
            level->AddComponent<PhysicsFrame>();
            Make("Floor", {0, -0.5f}, {20, 1}, GROUND);      // top face at y 0
            Make("Wall", {3.5f, 5}, {1, 10}, GROUND);        // left face at x 3
            Make("Crate", {-3, 0.5f}, {1, 1}, CRATES, true); // resting on the floor
            Make("Nailed", {-6, 0.5f}, {1, 1}, CRATES, true)->GetComponent<Rigidbody2D>()->SetConstraints(FREEZE_ALL);
            Make("Door", {0, 1}, {2, 2}, TRIGGERS, false, true);
            Node* n = world.CreateNode("Hero", level);
            n->SetPosition({0, 5, 0});
            n->SetRotation(0);
            hero = n->AddComponent<Rigidbody2D>();
            hero->SetGravityScale(0);
            n->AddComponent<CapsuleCollider>(Vec2{0.6f, 1.2f})->SetLayer(HERO);
        }
        world.Tick(Time::DEFAULT_FIXED_STEP);
    }
};

} // namespace

TEST_F(BodyFit, ReachAlongIsHowFarTheSolidShapesExtendTurnedAsAsked) {
    struct Case {
        Vec2 direction;
        float degrees, reach;
    };
    // The capsule's straight part is a box with Box2D's 0.01 skin round it, so it reaches 0.31 sideways.
    const Case cases[] = {
        {{0, -1}, 0, 0.6f},   {{0, 2}, 0, 0.6f},  {{1, 0}, 0, 0.31f},
        {{0, -1}, 90, 0.31f}, {{1, 0}, 90, 0.6f}, {{0, -1}, 45, 0.3f + 0.3f * 0.7071f},
        {{0, -1}, 180, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.y << " at " << c.degrees);
        EXPECT_NEAR(hero->ReachAlong(c.direction, c.degrees), c.reach, 1e-4f);
    }
    EXPECT_EQ(hero->ReachAlong({0, 0}, 0), 0) << "no direction";
    Rigidbody2D unsimulated;
    EXPECT_EQ(unsimulated.ReachAlong({0, -1}, 0), 0);
}

TEST_F(BodyFit, BodyOverlapsAtCountsOnlyTheMaskedSolidCollidersDeeperThanTheTolerance) {
    using With = PhysicsWorld::OverlapWith;
    struct Case {
        const char* what;
        Vec2 at;
        float degrees;
        uint32_t mask;
        bool everything, immovable; // the answer counting every collider, and only those that cannot give way
    };
    const uint32_t all = ALL_LAYERS;
    // Box2D rounds polygons with a 0.01 skin and lets resting bodies sink 0.005 into it.
    constexpr float TOLERANCE = 0.02f;
    const Case cases[] = {
        {"in the air", {0, 5}, 0, all, false, false},
        {"standing on the floor", {0, 0.6f}, 0, all, false, false},
        {"resting a hair in it", {0, 0.595f}, 0, all, false, false},
        {"feet in the floor", {0, 0.5f}, 0, all, true, true},
        {"floor not on the mask", {0, 0.5f}, 0, 1u << CRATES, false, false},
        {"lying, sunk in the floor", {0, 0.2f}, 90, all, true, true},
        {"lying on it", {0, 0.32f}, 90, all, false, false},
        {"his side in the wall", {2.8f, 3}, 0, all, true, true},
        {"laid along the wall", {2.5f, 3}, 90, all, true, true},
        {"in the loose crate", {-3, 1.2f}, 0, all, true, false},
        {"in the nailed crate", {-6, 1.2f}, 0, all, true, true},
        {"in the door's trigger only", {0, 1.5f}, 0, 1u << TRIGGERS, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(physics.BodyOverlapsAt(*hero, c.at, c.degrees, c.mask, TOLERANCE), c.everything);
        EXPECT_EQ(physics.BodyOverlapsAt(*hero, c.at, c.degrees, c.mask, TOLERANCE, With::Immovable), c.immovable);
    }
    EXPECT_EQ(hero->Position(), (Vec2{0, 5})) << "asking moves nothing";
}

TEST_F(BodyFit, OverlapPolygonAllNamesEachMaskedSolidColliderTheShapeWouldSinkInto) {
    // A 0.48 square turned 45 degrees (a set concrete lump), centred where asked.
    auto lump = [](Vec2 c) {
        const float r = 0.24f * 1.41421f;
        return std::vector<Vec2>{{c.x, c.y - r}, {c.x + r, c.y}, {c.x, c.y + r}, {c.x - r, c.y}};
    };
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        uint32_t mask;
        std::vector<std::string> hits;
    };
    constexpr float TOLERANCE = 0.02f;
    const float onFloor = 0.24f * 1.41421f; // its lower corner on the floor's top face
    const Case cases[] = {
        {"in the air", lump({0, 3}), ALL_LAYERS, {}},
        {"corner resting on the floor", lump({1, onFloor + 0.015f}), ALL_LAYERS, {}}, // skins a hair apart
        {"corner in the floor", lump({1, onFloor - 0.1f}), ALL_LAYERS, {"Floor"}},
        {"in the crate and the floor", lump({-3.5f, 0.2f}), ALL_LAYERS, {"Crate", "Floor"}},
        {"crates only", lump({-3.5f, 0.2f}), 1u << CRATES, {"Crate"}},
        {"the door is a trigger", lump({0, 1.5f}), ALL_LAYERS, {}},
        {"in the hero", lump({0.3f, 5}), ALL_LAYERS, {"Hero"}},
        {"beside the hero", lump({0.3f + 0.34f + 0.03f, 5}), ALL_LAYERS, {}},
        {"two points", {{0, 0}, {1, 1}}, ALL_LAYERS, {}},
        {"all in a line", {{-1, -1}, {0, 0}, {1, 1}}, ALL_LAYERS, {}},
        {"not finite", {{0, 0}, {1, 0}, {0, NAN}}, ALL_LAYERS, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> hits;
        for (Collider* hit : physics.OverlapPolygonAll(c.points, c.mask, TOLERANCE))
            hits.push_back(hit->GetNode().Name());
        std::sort(hits.begin(), hits.end());
        EXPECT_EQ(hits, c.hits);
    }
}
