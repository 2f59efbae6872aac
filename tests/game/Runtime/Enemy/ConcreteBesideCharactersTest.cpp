// Lumps that land against a character, in a test room played through the real game: set concrete
// must never hold a living character inside it.
#include "CreatureRoom.h"

#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"
#include "Code/Runtime/Environment/ConcreteParticle.h"

#include "engine/physics/PhysicsWorld.h"

namespace leveltest {
namespace {

using engine::physics::PhysicsWorld;
using Tamblor::Code::Runtime::Enemy::EnemyCharacter;
using Tamblor::Code::Runtime::EnemyCharacter::PlatformPatrollingComponent;
using Tamblor::Code::Runtime::Environment::ConcreteParticle;

const std::vector<std::string> HALL = {
    "################", "#..............#", "#..............#",
    "#..............#", "#..............#", "################",
};

constexpr uint32_t SET_CONCRETE_LAYERS = 1u << 1; // set lumps are ground
constexpr float DEEPER_THAN_A_RESTING_CONTACT = 0.02f;

struct LumpCase {
    const char* who; // "builder" or "enemy"
    float side;      // the lump's offset from the character's centre along the floor
    float lift;      // how far the character is lifted when the lump is let go
};

void PrintTo(const LumpCase& c, std::ostream* os) { *os << c.who << " side " << c.side << " lift " << c.lift; }

struct ConcreteBesideCharacters : CreatureRoom, ::testing::WithParamInterface<LumpCase> {
    engine::Node* character = nullptr;
    bool isEnemy = false;

    void PlayWith(bool enemy) {
        isEnemy = enemy;
        json objects = json::array({Object(1, enemy ? "EnemySpawn" : "PlayerSpawn", 7.5f, 4.4f, 0, 0)});
        Play("LumpHall", HALL, objects);
        character = enemy ? Enemies().at(0) : &Player()->GetNode();
        if (enemy) character->GetComponent<PlatformPatrollingComponent>()->SetEnabled(false); // stays put
        RunFrames(30);
    }
    bool Encased() const { return isEnemy && !character->GetComponent<EnemyCharacter>(); }
    /// Whether set concrete sits inside the character deeper than a resting contact.
    bool SetConcreteInside() {
        auto& body = Body(character);
        return world.GetSystem<PhysicsWorld>()->BodyOverlapsAt(body, body.Position(), body.Rotation(),
                                                               SET_CONCRETE_LAYERS, DEEPER_THAN_A_RESTING_CONTACT,
                                                               PhysicsWorld::OverlapWith::Immovable);
    }
    static bool IsSet(engine::Node* lump) {
        return !lump->GetComponent<ConcreteParticle>() && !lump->GetComponent<engine::physics::Rigidbody2D>();
    }
};

struct ConcreteBesideCharactersRoom : ConcreteBesideCharacters {};

TEST_P(ConcreteBesideCharacters, ALumpAgainstACharacterNeverSetsInsideHim) {
    const LumpCase c = GetParam();
    PlayWith(std::string(c.who) == "enemy");
    ASSERT_FALSE(SetConcreteInside()) << "the room starts clear";
    const engine::Vec2 feet = Body(character).Position();
    // Let go just above the floor, turned so a corner of the set square points at him.
    engine::Node* lump = Spawn("Level/ConcreteLump", {feet.x + c.side, feet.y - 0.25f});
    ASSERT_NE(lump, nullptr);
    Body(lump).SetRotation(45);
    if (c.lift > 0) Teleport(character, {feet.x, feet.y + c.lift});
    engine::Handle<engine::Node> alive = lump;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        if (!Encased()) {
            ASSERT_FALSE(SetConcreteInside()) << "frame " << frame;
        }
    }
    if (!alive) {
        EXPECT_TRUE(Encased()) << "a lump is used up only by encasing an enemy";
        return;
    }
    if (IsSet(lump)) return; // set clear of him
    // Still wet beside him: once he is gone it sets where it lies.
    EXPECT_LT(std::abs(lump->Position().y - (feet.y - 0.3f)), 0.3f) << "lying on the floor";
    Teleport(character, {feet.x - 4.0f, feet.y});
    const engine::Vec3 lying = lump->Position();
    for (int i = 0; i < 10 && !IsSet(lump); ++i) RunFrames(1);
    ASSERT_TRUE(IsSet(lump)) << "the lump sets once nobody is in its way";
    EXPECT_NEAR(lump->Position().x, lying.x, 0.05f);
    EXPECT_FALSE(SetConcreteInside());
}

TEST_F(ConcreteBesideCharactersRoom, AnEncasedRivalIsGroundSoLumpsBesideHimStillSet) {
    PlayWith(true);
    character->GetComponent<EnemyCharacter>()->FreezeByConcreteLump();
    RunFrames(2);
    const engine::Vec2 at = Body(character).Position();
    for (float side : {0.42f, -0.45f}) {
        engine::Node* lump = Spawn("Level/ConcreteLump", {at.x + side, at.y - 0.25f});
        ASSERT_NE(lump, nullptr);
        Body(lump).SetRotation(45);
        for (int i = 0; i < 60 && !IsSet(lump); ++i) RunFrames(1);
        EXPECT_TRUE(IsSet(lump)) << "side " << side << ": not left wet forever against the block";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConcreteBesideCharacters,
                         ::testing::Values(LumpCase{"builder", 0.42f, 0}, LumpCase{"builder", -0.48f, 0},
                                           LumpCase{"builder", 0.3f, 0.5f}, LumpCase{"enemy", 0.45f, 0.6f},
                                           LumpCase{"enemy", 0.3f, 0.4f}, LumpCase{"enemy", 0.4f, 0.3f},
                                           LumpCase{"enemy", -0.35f, 0.5f}));

} // namespace
} // namespace leveltest
