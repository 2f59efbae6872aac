// Heavy tools against killable bodies, through real contacts: the speed measured after the last frame
// decides, at least the dangerous speed kills, and every kill happens once.
#include "Code/Runtime/Environment/MovableObjects/DangerousObject.h"
#include "Code/Runtime/Components/BreakableComponent.h"
#include "Code/Runtime/Components/KillableObjectComponent.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using Tamblor::Code::Infrastructure::Data::DeathReason;
using Tamblor::Code::Runtime::Components::BreakableComponent;
using Tamblor::Code::Runtime::Components::KillableObjectComponent;
using Tamblor::Code::Runtime::Environment::MovableObjects::DangerousObject;

namespace {

constexpr float DANGEROUS_SPEED = 5.0f;

// Each test places its own bodies in a bare world without a loaded level. The deaths list collects
// every kill event, so its size shows whether a kill was reported twice.
struct Tools : ::testing::Test {
    World world;
    physics::PhysicsWorld& physics = world.AddSystem<physics::PhysicsWorld>(SystemOrder::Physics);
    std::vector<DeathReason> deaths;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(Time::DEFAULT_FIXED_STEP);
    }
    /// A killable box resting in space at x 0, listened to.
    KillableObjectComponent* Victim() {
        // The node is left at the origin, so its box reaches 0.5 to either side. Without gravity
        // it stays in the path of the tools.
        Node* n = world.CreateNode("Victim");
        n->AddComponent<physics::BoxCollider>(Vec2{1, 1});
        n->AddComponent<physics::Rigidbody2D>()->SetGravityScale(0);
        auto* killable = n->AddComponent<KillableObjectComponent>();
        killable->OnObjectKilled.Subscribe(&deaths, [this](DeathReason r) { deaths.push_back(r); });
        return killable;
    }
    /// A tool gliding without gravity or damping, so the speed it is given is the speed it has.
    DangerousObject* Tool(Vec2 at, Vec2 velocity, bool destroySelf = false) {
        // The batch lives until the function returns, so the body's velocity and the tool's
        // settings are all in place before it ends.
        CreationBatch batch(world);
        Node* n = world.CreateNode("Hammer");
        n->SetPosition(Vec3(at));
        n->AddComponent<physics::BoxCollider>(Vec2{0.5f, 0.5f});
        auto* body = n->AddComponent<physics::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetVelocity(velocity);
        auto* tool = n->AddComponent<DangerousObject>();
        tool->SetDangerousSpeed(DANGEROUS_SPEED);
        tool->SetNeedDestroySelf(destroySelf);
        if (destroySelf) n->AddComponent<BreakableComponent>();
        return tool;
    }
};

} // namespace

TEST_F(Tools, AnImpactAtExactlyTheDangerousSpeedKillsWithHeavyToolAndJustBelowItNothing) {
    for (float speed : {DANGEROUS_SPEED, 4.999f}) {
        SCOPED_TRACE(speed);
        deaths.clear();
        auto* victim = Victim();
        // The tool's leading face starts at -2.75 and the victim's near face is at -0.5. The 2.25
        // between them takes 0.45 s at speed 5.
        Tool({-3, 0}, {speed, 0});
        Frames(60);
        if (speed >= DANGEROUS_SPEED) {
            // Comparing with a one-element list checks the reason and the number of events
            // together.
            EXPECT_EQ(deaths, std::vector<DeathReason>{DeathReason::HeavyTool});
            EXPECT_TRUE(victim->Killed());
        } else {
            EXPECT_TRUE(deaths.empty());
            EXPECT_FALSE(victim->Killed());
        }
        // The next pass puts a new victim at the same spot, so this one is destroyed and a frame
        // is run first.
        world.Destroy(&victim->GetNode());
        Frames(1);
    }
}

TEST_F(Tools, TwoToolsInOneStepKillOnceAndASelfBreakingToolBreaksOnAWallKillingNothing) {
    Victim();
    // The two tools mirror each other in distance and speed, so both cover their 2.25 gap in the
    // same time and reach the victim together.
    Tool({-3, 0}, {8, 0});
    Tool({3, 0}, {-8, 0});
    Frames(60);
    EXPECT_EQ(deaths.size(), 1u) << "one death, one event";

    Node* wall = world.CreateNode("Wall");
    // The wall's lower face is at 9.5 and the tool starts above the victim moving up, so it meets
    // the wall and not the victim.
    wall->SetPosition({0, 10, 0});
    wall->AddComponent<physics::BoxCollider>(Vec2{1, 1});
    // The tool is expected to be removed during the run, so a handle is kept that can be tested
    // afterwards, where a raw pointer would dangle.
    Handle<DangerousObject> breaking(Tool({0, 7}, {0, 8}, true));
    ASSERT_NE(breaking->GetComponent<KillableObjectComponent>(), nullptr) << "added for a self-breaking tool";
    Frames(60);
    EXPECT_FALSE(breaking) << "broke on the wall and was removed";
    // The list is not cleared between the two halves, so the one entry is still the victim's death
    // and the breaking tool has added none.
    EXPECT_EQ(deaths.size(), 1u);
}
