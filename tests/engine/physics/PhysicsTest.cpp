/*
 * Builds small 2D scenes, advances them through the engine's own tick and checks where bodies end
 * up, what contact callbacks report and what queries return. The shared fixture owns a World with
 * a PhysicsWorld system, and its helpers add ground boxes and crates. One step is 0.02 s, so the
 * step counts fix the expected positions, and a scene has to be built and stepped before it is
 * read. The TurningLevel tests run twice, in world space and in the level's own frame, against the
 * same expected values.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::physics;

namespace {

// The declaration order matters: world has to exist first, because physics is a reference obtained
// by adding the system to it. Each test gets a fresh fixture, so nothing carries over.
struct PhysicsFixture : ::testing::Test {
    World world;
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>(SystemOrder::Physics);

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Tick(Time::DEFAULT_FIXED_STEP);
    }
    // Without a Rigidbody2D the box is static geometry. The position is in world space even when a
    // parent is given, and size is the full width and height, so a height of 1 puts the top face
    // 0.5 above the centre.
    Node* Ground(Vec2 at, Vec2 size, Node* parent = nullptr) {
        Node* n = world.CreateNode("Ground", parent);
        n->SetPosition(Vec3(at));
        n->AddComponent<BoxCollider>(size);
        return n;
    }
    Node* Crate(Vec2 at, Node* parent = nullptr, std::string name = "Crate") {
        Node* n = world.CreateNode(std::move(name), parent);
        n->SetPosition(Vec3(at));
        n->AddComponent<BoxCollider>(Vec2{1, 1});
        n->AddComponent<Rigidbody2D>();
        return n;
    }
};

// Writes each callback down as a sign and the other node's name, such as "hit+Ground", so one list
// comparison checks both order and count. Collision details are copied on entry only.
struct ContactLog : Component {
    std::vector<std::string> lines;
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override { lines.push_back("trigger+" + other.GetNode().Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("trigger-" + other.GetNode().Name()); }
    void OnCollisionEnter(const Collision& c) override {
        lines.push_back("hit+" + c.other->GetNode().Name());
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { lines.push_back("hit-" + c.other->GetNode().Name()); }
};

} // namespace

// The crate drops 2 units, from y = 3 to 1, well within the 2 s given. Comparing the whole list
// with one entry also shows that a resting contact is not announced again.
TEST_F(PhysicsFixture, CrateFallsLandsAndBothNodesHearTheContact) {
    Node* ground = Ground({0, 0}, {10, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    Node* crate = Crate({0, 3});
    auto* crateLog = crate->AddComponent<ContactLog>();
    Steps(100);
    EXPECT_NEAR(crate->Position().y, 1.0f, 0.02f); // resting on the top face at y = 0.5
    EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->Rotation(), 0, 0.5f);
    ASSERT_EQ(crateLog->lines, std::vector<std::string>{"hit+Ground"});
    ASSERT_EQ(groundLog->lines, std::vector<std::string>{"hit+Crate"});
    const Collision& c = crateLog->collisions[0];
    EXPECT_NEAR(c.normal.y, 1, 1e-3f);   // from the ground toward the crate
    EXPECT_LT(c.relativeVelocity.y, -3); // it was falling onto the ground
    EXPECT_EQ(c.pointCount, 2);
    // Each side gets its own view of the same contact: the normal points from the other collider
    // toward the listener, so the ground's is the crate's reversed.
    EXPECT_NEAR(groundLog->collisions[0].normal.y, -1, 1e-3f);

    crate->GetComponent<Rigidbody2D>()->SetPosition({0, 5}); // lifted away: the contact ends
    Steps(2);
    EXPECT_EQ(crateLog->lines.back(), "hit-Ground");
}

TEST_F(PhysicsFixture, TriggersReportEnterAndExitAndHandlersMayDestroyAndCreate) {
    Node* zone = world.CreateNode("Zone");
    zone->SetPosition({0, 2});
    zone->AddComponent<BoxCollider>(Vec2{2, 2})->SetTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    // Destroys what enters and drops a new body in its place, from inside the callback.
    struct Eater : Component {
        void OnTriggerEnter(Collider& other) override {
            // The name check keeps the handler to the ball. The replacement appears at (5, 5),
            // outside the zone's x range of -1 to 1, so it adds nothing to the log.
            if (other.GetNode().Name() != "Ball") return;
            GetWorld().Destroy(&other.GetNode());
            Node* n = GetWorld().CreateNode("Spawned");
            n->SetPosition({5, 5});
            n->AddComponent<CircleCollider>(0.25f);
            n->AddComponent<Rigidbody2D>();
        }
    };
    zone->AddComponent<Eater>();
    Node* ball = world.CreateNode("Ball");
    ball->SetPosition({0, 5});
    ball->AddComponent<CircleCollider>(0.25f);
    ball->AddComponent<Rigidbody2D>();
    Handle<Node> ballHandle(ball);
    Steps(60);
    EXPECT_FALSE(ballHandle);
    // The ball was destroyed inside the zone: the zone still hears it leave.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"trigger+Ball", "trigger-Ball"}));
    EXPECT_NE(world.ActiveScene().Roots().size(), 0u);
    Node* spawned = nullptr;
    for (auto& r : world.ActiveScene().Roots())
        if (r->Name() == "Spawned") spawned = r.get();
    ASSERT_NE(spawned, nullptr);
    EXPECT_LT(spawned->Position().y, 5); // the body made in the callback simulates
}

// A turning level behaves the same whether the world simulates in world space (bodies under it are
// teleported) or in the level's own frame (gravity turns instead).
struct TurningLevel : PhysicsFixture, ::testing::WithParamInterface<bool> {
    Node* Level() {
        Node* level = world.CreateNode("Level");
        if (GetParam()) level->AddComponent<PhysicsFrame>();
        return level;
    }
};

INSTANTIATE_TEST_SUITE_P(Frames, TurningLevel, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "InLevelFrame" : "InWorldSpace"; });

// A turn of 90 degrees counter-clockwise maps (x, y) to (-y, x), which takes the crate from (3, 1)
// to (-1, 3). With the floor upright nothing is beneath it, so it drops along the wall while x
// stays put.
TEST_P(TurningLevel, TurningParentTurnsBodiesThenGravityStaysDown) {
    Node* level = Level();
    Ground({0, 0}, {10, 1}, level);
    Node* crate = Crate({3, 1}, level);
    Steps(50); // settled on the floor
    ASSERT_NEAR(crate->Position().y, 1.0f, 0.02f);
    level->SetRotation(90); // the floor is now a wall at x = 0; the crate sits at (-1, 3)
    Steps(1);
    EXPECT_NEAR(crate->Position().x, -1.0f, 0.05f);
    EXPECT_NEAR(crate->Rotation(), 90.0f, 0.5f);
    Steps(60);
    EXPECT_LT(crate->Position().y, 0); // fell straight down, past the wall's end
    EXPECT_NEAR(crate->Position().x, -1.0f, 0.05f);
}

// The freeze holds against gravity but not against the parent: the crate's place at (2, 0) is
// carried round to (0, 2), and there it has to hang for the remaining steps.
TEST_P(TurningLevel, FrozenBodyTurnsWithTheLevelAndStaysFrozenThere) {
    Node* level = Level();
    Node* n = Crate({2, 0}, level);
    n->GetComponent<Rigidbody2D>()->SetConstraints(FREEZE_POSITION_X | FREEZE_POSITION_Y);
    Steps(10);
    EXPECT_NEAR(n->Position().y, 0, 0.01f);
    level->SetRotation(90);
    Steps(30);
    EXPECT_NEAR(n->Position().x, 0, 0.02f);
    EXPECT_NEAR(n->Position().y, 2, 0.02f);
}

// The level pivots at (2, 0), so offsets turn about that point: the crate at (5, 1) has offset (3,
// 1), which becomes (-1, 3) and puts it at (1, 3).
TEST_P(TurningLevel, PosesVelocitiesQueriesAndContactsStayInWorldSpace) {
    Node* level = Level();
    level->SetPosition({2, 0, 0});
    Ground({2, 0}, {10, 1}, level);
    Node* crate = Crate({5, 1}, level);
    // Before the turn it falls from y = 3 to 1, so its offset from the pivot is (2, 1). That turns
    // to (-1, 2), which gives the (1, 2).
    Node* slider = Crate({4, 3}, level, "Slider"); // held on a world x: it may only fall, to (1, 2) when turned
    slider->GetComponent<Rigidbody2D>()->SetConstraints(FREEZE_POSITION_X);
    Node* floor = Ground({0, -12}, {40, 1}); // outside the level: stays put in the world
    auto* floorLog = floor->AddComponent<ContactLog>();
    Node* drifter = Crate({20, 5}); // outside the level too, drifting right without gravity
    auto* drift = drifter->GetComponent<Rigidbody2D>();
    drift->SetGravityScale(0);
    drift->SetVelocity({1, 0});
    Steps(50);
    ASSERT_NEAR(crate->Position().y, 1.0f, 0.02f);

    level->SetRotation(90); // the floor is a wall at x = 2 now, the crate at (1, 3)
    // Gravity is set after the turn and read back below in world terms, so a frame that turns
    // gravity internally has to convert in both directions.
    physics.SetGravity({0, -9.81f});
    Steps(1);
    auto* body = crate->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->Position().x, 1.0f, 0.05f);
    EXPECT_NEAR(body->Position().y, 3.0f, 0.05f);
    EXPECT_NEAR(body->Rotation(), 90.0f, 0.5f);
    EXPECT_NEAR(physics.Gravity().y, -9.81f, 1e-4f);
    Steps(10);
    EXPECT_LT(body->Velocity().y, -1.0f) << "falls down the screen";
    EXPECT_NEAR(body->Velocity().x, 0, 0.05f);
    EXPECT_NEAR(slider->Position().x, 1.0f, 0.02f) << "held on its world x";
    EXPECT_LT(slider->Position().y, 1.9f);

    // The upright wall is centred on x = 2 and one unit thick, so a ray from x = 6 meets its face
    // at 2.5 after 3.5 units, with the normal facing back along the ray.
    RaycastHit hit = physics.Raycast({6, 0}, {-1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 2.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, 1.0f, 0.01f);
    EXPECT_NEAR(hit.distance, 3.5f, 0.01f);
    const Vec2 at = body->Position();
    EXPECT_EQ(physics.OverlapCircle(at, 0.1f), crate->GetComponent<Collider>());
    EXPECT_TRUE(crate->GetComponent<Collider>()->OverlapPoint(at));

    body->SetPosition({-3, 2}); // moved by code in world space, under a turned level
    Steps(1);
    EXPECT_NEAR(body->Position().x, -3.0f, 0.05f);
    EXPECT_NEAR(body->Position().y, 2.0f, 0.05f);

    // The drifter covers one unit per second, so about 3.2 s in total bring it from x = 20 to
    // roughly 23.2. The outer floor's top is at -11.5, which puts the landed crate's centre at
    // -11.
    Steps(100);
    EXPECT_NEAR(drifter->Position().y, 5.0f, 0.01f) << "the turn did not carry it";
    EXPECT_NEAR(drifter->Position().x, 20.0f + 161 * 0.02f, 0.05f);
    EXPECT_NEAR(crate->Position().y, -11.0f, 0.05f) << "landed on the floor outside the level";
    ASSERT_FALSE(floorLog->collisions.empty());
    EXPECT_NEAR(floorLog->collisions[0].normal.y, -1.0f, 1e-3f);
    EXPECT_GT(floorLog->collisions[0].relativeVelocity.y, 5) << "the floor saw the crate coming down on it";
}

// The phases build on each other, each starting from the state the last one left. Every phase
// pushes along an axis under test, by a velocity on the crate or a ball thrown at it.
TEST_F(PhysicsFixture, ConstraintsFreezeAxesAndCanBeSwitchedAtRunTime) {
    Ground({0, 0}, {40, 1});
    Node* n = Crate({0, 3});
    auto* rb = n->GetComponent<Rigidbody2D>();
    rb->SetConstraints(FREEZE_POSITION_X);
    rb->SetVelocity({5, 0});
    Steps(60);
    EXPECT_NEAR(n->Position().x, 0, 0.01f);
    EXPECT_NEAR(n->Position().y, 1.0f, 0.02f); // still free to fall

    rb->SetConstraints(FREEZE_POSITION_Y);
    rb->SetVelocity({0, 6});
    Steps(30);
    EXPECT_NEAR(n->Position().y, 1.0f, 0.02f);

    rb->SetConstraints(FREEZE_ALL); // nailed: hit from the side, it does not budge
    Node* ball = world.CreateNode("Ball");
    ball->SetPosition({-3, 1});
    ball->AddComponent<CircleCollider>(0.4f);
    ball->AddComponent<Rigidbody2D>()->SetVelocity({20, 0});
    Steps(40);
    EXPECT_NEAR(n->Position().x, 0, 0.01f);
    EXPECT_LT(ball->Position().x, -0.5f);

    rb->SetConstraints(CONSTRAINTS_NONE);
    rb->SetVelocity({4, 0});
    Steps(20);
    EXPECT_GT(n->Position().x, 0.5f);
}

// With gravity and damping off, the angle follows from time alone. Fifty steps make one full turn,
// which has to read as about 0, not 360; twelve more are 0.24 s, and 0.24 * 360 = 86.4 degrees.
TEST_F(PhysicsFixture, RotationIsReportedNearZeroWhenUpright) {
    Node* n = world.CreateNode("Spinner");
    n->AddComponent<CircleCollider>(0.5f);
    auto* rb = n->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDamping(0);
    rb->SetAngularVelocity(360); // one turn per second, counter-clockwise
    Steps(50);
    EXPECT_NEAR(rb->Rotation(), 0, 1.0f);
    EXPECT_NEAR(n->Rotation(), 0, 1.0f);
    Steps(12);
    EXPECT_NEAR(rb->Rotation(), 86.4f, 1.0f);
    EXPECT_NEAR(rb->AngularVelocity(), 360, 1.0f);
}

TEST_F(PhysicsFixture, MovedBodiesWriteTheirPoseBackUnderAnyParent) {
    struct Case {
        const char* what;
        Vec3 parentAt;
        float parentDegrees;
        Vec3 parentScale;
        bool parentIsABody;
    };
    const Case cases[] = {
        {"at the root", {}, 0, {1, 1, 1}, false},
        {"under a moved, turned parent", {3, -2, 0}, 35, {1, 1, 1}, false},
        {"under a scaled, mirrored parent", {-1, 4, 0}, -120, {-2, 0.5f, 1}, false},
        {"under another falling body", {0, 6, 0}, 10, {1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own World, apart from the fixture's, so bodies from one case cannot
        // touch those of the next.
        World w;
        w.AddSystem<PhysicsWorld>(SystemOrder::Physics);
        Node* parent = nullptr;
        if (c.parentAt != Vec3{} || c.parentIsABody) {
            parent = w.CreateNode("Parent");
            parent->SetPosition(c.parentAt);
            parent->SetRotation(c.parentDegrees);
            parent->SetLocalScale(c.parentScale);
            if (c.parentIsABody) {
                parent->AddComponent<CircleCollider>(0.2f)->SetLayer(1);
                parent->AddComponent<Rigidbody2D>();
            }
        }
        Node* n = w.CreateNode("Spinner", parent);
        n->SetPosition({0.5f, 1, 7});
        n->AddComponent<CircleCollider>(0.3f);
        auto* rb = n->AddComponent<Rigidbody2D>();
        rb->SetAngularVelocity(90);
        // Sideways motion alone gives about 0.4 units in 20 steps, past the 0.3 asked for below,
        // which matters because gravity works against the upward part.
        rb->SetVelocity({1, 2});
        for (int i = 0; i < 20; ++i) w.Tick(Time::DEFAULT_FIXED_STEP);
        EXPECT_GT((rb->Position() - Vec2{0.5f, 1}).Length(), 0.3f) << "it moved";
        EXPECT_NEAR(n->Position().x, rb->Position().x, 1e-4f);
        EXPECT_NEAR(n->Position().y, rb->Position().y, 1e-4f);
        EXPECT_NEAR(n->Position().z, 7, 1e-4f) << "depth is left as it was";
        EXPECT_NEAR(DeltaAngle(n->Rotation(), rb->Rotation()), 0, 1e-3f);
    }
}

TEST_F(PhysicsFixture, LayersMatrixAndQueries) {
    std::string error;
    // A layer's number is its position in the list, so Default is 0, Ground 1 and Ghost 2,
    // matching the SetLayer calls below.
    auto matrix = CollisionMatrix::Parse(R"({"layers":["Default","Ground","Ghost"],"ignore":[["Ghost","Ground"]]})",
                                         "layers.json", error);
    ASSERT_TRUE(matrix) << error;
    physics.SetMatrix(*matrix);
    Node* ground = Ground({0, 0}, {10, 1});
    ground->GetComponent<BoxCollider>()->SetLayer(1);
    Node* ghost = Crate({0, 3}, nullptr, "Ghost");
    ghost->GetComponent<BoxCollider>()->SetLayer(2);
    Node* crate = Crate({3, 3});
    Steps(60);
    EXPECT_LT(ghost->Position().y, -2); // passed through the ground
    EXPECT_NEAR(crate->Position().y, 1, 0.02f);

    const uint32_t groundMask = matrix->GetMask({"Ground"});
    RaycastHit hit = physics.Raycast({0, 5}, {0, -1}, 10, groundMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->GetNode(), ground);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    hit = physics.Raycast({3, 5}, {0, -1}, 10); // every layer: the crate is first
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->GetNode(), crate);
    EXPECT_FALSE(physics.Raycast({0, 5}, {0, 0}, 10)); // no direction: no hit, no assert
    EXPECT_FALSE(physics.Raycast({0, 5}, {0, -1}, 3, groundMask));

    // The small circle reaches down to y = 0.8, above the ground's top at 0.5, so it meets the
    // crate alone. The large one just reaches the crate's left face at x = 2.5, so touching counts
    // as overlap.
    EXPECT_EQ(physics.OverlapCircleAll({3, 1}, 0.2f).size(), 1u);
    EXPECT_EQ(physics.OverlapCircle({3, 1}, 0.2f, groundMask), nullptr);
    EXPECT_EQ(physics.OverlapCircleAll({1.5f, 1}, 1.0f).size(), 2u); // ground top and the crate's side

    // The inputs are a wrong type, a repeated name, an ignore pair with an unlisted name, deep
    // nesting and truncated text. Each must return a failure whose message names the source.
    for (const char* bad : {R"({"layers":"x"})", R"({"layers":["A","A"]})", R"({"layers":["A"],"ignore":[["A","B"]]})",
                            R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])", "{"}) {
        EXPECT_FALSE(CollisionMatrix::Parse(bad, "layers.json", error)) << bad;
        EXPECT_NE(error.find("layers.json"), std::string::npos);
    }
}

// Validation happens when a collider is added or changed, not at the next step: IsSimulated is
// already false, and the error already logged, before any tick.
TEST_F(PhysicsFixture, BadColliderDataIsReportedWithNodeAndFieldAndNotSimulated) {
    LogCapture log;
    struct Case {
        const char* node;
        std::function<Collider*(Node*)> make;
        const char* field;
    };
    std::vector<Case> cases{
        {"NegRadius", [](Node* n) { return n->AddComponent<CircleCollider>(-1.0f); }, "radius"},
        {"NanBox",
         [](Node* n) {
             // NAN compares false with everything, so a plain size <= 0 test would let it through.
             return n->AddComponent<BoxCollider>(Vec2{NAN, 1});
         },
         "size"},
        {"FlatCapsule",
         [](Node* n) {
             return n->AddComponent<CapsuleCollider>(Vec2{0, 1});
         },
         "size"},
        {"NinePoints",
         [](Node* n) {
             std::vector<Vec2> pts;
             // Nine points 40 degrees apart form a regular convex polygon, so the count is the
             // only thing wrong with it.
             for (int i = 0; i < 9; ++i) pts.push_back(Vec2{1, 0}.Rotated(40.0f * i));
             return n->AddComponent<PolygonCollider>(pts);
         },
         "3 to 8"},
        {"Concave",
         [](Node* n) {
             return n->AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}});
         },
         "convex"},
        {"Line",
         [](Node* n) {
             return n->AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
         },
         "line"},
        {"NegDensity",
         [](Node* n) {
             // This collider starts out valid and is spoiled by a setter, so setters have to
             // validate too and take the shape out again.
             auto* c = n->AddComponent<CircleCollider>(0.5f);
             c->SetDensity(-2);
             return c;
         },
         "density"},
    };
    for (auto& c : cases) {
        Node* n = world.CreateNode(c.node);
        n->AddComponent<Rigidbody2D>();
        Collider* col = c.make(n);
        EXPECT_FALSE(col->IsSimulated()) << c.node;
        bool named = false;
        // The capture still holds entries from earlier cases, so the node name ties an error to
        // this one. Node and field must appear in the same entry.
        for (auto& e : log.Entries())
            named |= e.level == LogLevel::Error && e.text.find(c.node) != std::string::npos &&
                     e.text.find(c.field) != std::string::npos;
        EXPECT_TRUE(named) << c.node;
    }
    Steps(5); // the world keeps running with the broken ones left out
    Node* fixedLater = world.CreateNode("Fixed");
    auto* circle = fixedLater->AddComponent<CircleCollider>(-1.0f);
    circle->SetRadius(0.5f);
    EXPECT_TRUE(circle->IsSimulated());
}

// One collider changes owner. Alone it is static geometry; adding a Rigidbody2D moves it over, and
// the body count of 1 shows that no separate static body was left behind.
TEST_F(PhysicsFixture, ColliderAddedBeforeItsRigidbodyMovesOntoIt) {
    Node* n = world.CreateNode("Late");
    n->SetPosition({0, 5});
    auto* capsule = n->AddComponent<CapsuleCollider>(Vec2{0.5f, 1.5f});
    EXPECT_EQ(capsule->AttachedRigidbody(), nullptr);
    auto* rb = n->AddComponent<Rigidbody2D>();
    EXPECT_EQ(capsule->AttachedRigidbody(), rb);
    EXPECT_EQ(physics.BodyCount(), 1u);
    Steps(10);
    EXPECT_LT(n->Position().y, 5);
    rb->SetEnabled(false); // the collider stays as static geometry
    EXPECT_TRUE(capsule->IsSimulated());
    EXPECT_EQ(capsule->AttachedRigidbody(), nullptr);
    world.Destroy(n);
    Steps(1);
    EXPECT_EQ(physics.BodyCount(), 0u);
}

// Data is checked in two stages. Unknown enum text such as "Floaty" fails while loading, but a
// negative radius loads as an ordinary number and is rejected by the collider itself once
// instantiated.
TEST_F(PhysicsFixture, BodiesAndCollidersComeFromTemplates) {
    assets::ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    assets::TemplateLoader loader(registry);
    assets::DataErrors errors;
    auto crate = loader.LoadTemplateText(R"({"name": "Crate", "components": [
        {"type": "BoxCollider", "fields": {"_size": {"x": 1, "y": 1}, "_friction": 0.2, "_layer": 2}},
        {"type": "Rigidbody2D", "fields": {"_constraints": 4, "_gravityScale": 2}}]})",
                                         "Crate", "content/templates/Crate.json", errors);
    ASSERT_TRUE(crate) << errors.Text();
    auto badLump = loader.LoadTemplateText(R"({"name": "Lump", "components": [
        {"type": "CircleCollider", "fields": {"_radius": -0.2}}, {"type": "Rigidbody2D", "fields": {"_type": "Kinematic"}}]})",
                                           "Lump", "content/templates/Lump.json", errors);
    ASSERT_TRUE(badLump) << errors.Text();
    EXPECT_FALSE(loader.LoadTemplateText(
        R"({"name": "X", "components": [{"type": "Rigidbody2D", "fields": {"_type": "Floaty"}}]})", "X",
        "content/templates/X.json", errors));

    Ground({0, 0}, {10, 1});
    Node* n = assets::TemplateInstantiator::Instantiate(world, *crate, {.position = Vec3{0, 4, 0}});
    auto* rb = n->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(rb && rb->IsSimulated());
    // The 4 in the template is the raw mask value of FREEZE_ROTATION, so renumbering the flags
    // would change what stored templates mean.
    EXPECT_EQ(rb->Constraints(), static_cast<uint32_t>(FREEZE_ROTATION));
    EXPECT_EQ(n->GetComponent<BoxCollider>()->Layer(), 2);
    Steps(40);
    EXPECT_FLOAT_EQ(rb->GravityScale(), 2);
    EXPECT_NEAR(n->Position().y, 1, 0.02f);

    LogCapture log;
    Node* lump = assets::TemplateInstantiator::Instantiate(world, *badLump, {.position = Vec3{3, 4, 0}});
    EXPECT_EQ(lump->GetComponent<Rigidbody2D>()->Type(), BodyType::Kinematic);
    EXPECT_FALSE(lump->GetComponent<CircleCollider>()->IsSimulated());
    EXPECT_EQ(log.Count(LogLevel::Error, "Lump: CircleCollider radius must be positive"), 1u);
}

// Three seconds are enough for the crate to fall asleep, and a sleeping body does not move until
// something wakes it. Turning the ground has to do that, or the crate would hang in place. The -30
// degrees are clockwise, so downhill is toward positive x.
TEST_F(PhysicsFixture, MovingGroundByCodeWakesWhatRestsOnIt) {
    Node* ground = Ground({0, 0}, {10, 1});
    Node* crate = Crate({0, 1});
    Steps(150);
    ASSERT_FALSE(crate->GetComponent<Rigidbody2D>()->IsAwake()); // asleep on the floor
    ground->SetRotation(-30);
    Steps(50);
    EXPECT_GT(crate->Position().x, 0.5f); // slid down the new slope
}

TEST(PhysicsInstall, ContentMatrixIsUsedAndABrokenOneKeepsTheDefault) {
    World world;
    PhysicsWorld& physics = PhysicsWorld::Install(world, std::string(TAMBLOR_CONTENT_DIR) + "/physics/Layers.json");
    EXPECT_EQ(&PhysicsWorld::Install(world), &physics); // once
    const CollisionMatrix& m = physics.Matrix();
    EXPECT_EQ(m.NameToLayer("Ground"), 1);
    EXPECT_FALSE(m.Collides(m.NameToLayer("Pickup"), m.NameToLayer("Crate")));
    EXPECT_TRUE(m.Collides(m.NameToLayer("Crate"), m.NameToLayer("Ground")));

    World other;
    LogCapture log;
    // An unreadable file is logged but not fatal: the system is still installed, with a default
    // matrix under which layers 3 and 7 collide.
    PhysicsWorld& fallback = PhysicsWorld::Install(other, "/nonexistent/Layers.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/Layers.json"));
    EXPECT_TRUE(fallback.Matrix().Collides(3, 7));
}
