// An enemy against the builder, a heavy tool and concrete, in test rooms played through the real game.
#include "CreatureRoom.h"

#include "Code/Runtime/Enemy/EnemyAnimatorComponent.h"
#include "Code/Runtime/EnemyCharacter/EnemyAttackComponent.h"
#include "Code/Runtime/EnemyCharacter/PlatformPatrollingComponent.h"
#include "Code/Runtime/Environment/ConcreteParticle.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <optional>

namespace leveltest {
namespace {

using Tamblor::Code::Infrastructure::Data::CharacterAnimationName;
using Tamblor::Code::Infrastructure::Data::DeathReason;
using Tamblor::Code::Runtime::Components::KillableObjectComponent;
using Tamblor::Code::Runtime::Enemy::EnemyAnimatorComponent;
using Tamblor::Code::Runtime::Enemy::EnemyCharacter;
using Tamblor::Code::Runtime::EnemyCharacter::EnemyAttackComponent;
using Tamblor::Code::Runtime::EnemyCharacter::PlatformPatrollingComponent;
using Tamblor::Code::Runtime::Environment::ConcreteParticle;

// A long floor; the enemy spawns at the left end facing right, the builder further along.
const std::vector<std::string> HALL = {
    "################", "#..............#", "#..............#",
    "#..............#", "#..............#", "################",
};

struct EnemyFate : CreatureRoom {
    engine::Node* enemy = nullptr;
    std::optional<DeathReason> builderDeath;
    int builderDeathFrame = -1;
    int frame = 0;

    void PlayHall(json extra = json::array(), bool withBuilder = true) {
        json objects = json::array({Object(1, "EnemySpawn", 2.5f, 4.4f, 0, 0)});
        if (withBuilder) objects.push_back(Object(2, "PlayerSpawn", 12.5f, 4.4f, 0, 0));
        for (auto& o : extra) objects.push_back(o);
        Play("Hall", HALL, objects);
        ASSERT_EQ(Enemies().size(), 1u);
        enemy = Enemies()[0];
        if (!withBuilder) return;
        ASSERT_NE(Player(), nullptr);
        Player()->GetKillableObject()->OnObjectKilled.Subscribe(this, [this](DeathReason r) {
            builderDeath = r;
            builderDeathFrame = frame;
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i, ++frame) RunFrames(1);
    }
    EnemyAttackComponent* Attack() { return enemy->GetComponent<EnemyAttackComponent>(); }
    CharacterAnimationName EnemyAnimation() {
        return enemy->GetComponent<EnemyAnimatorComponent>()->CurrentAnimationState();
    }
    engine::Node* Builder() { return &Player()->GetNode(); }
    /// Drops a template on the walking enemy: from `height` above, moving along with it, falling fast.
    engine::Node* DropOnEnemy(const std::string& templateName, float height, float fallSpeed) {
        engine::Node* n = Spawn(templateName, {enemy->Position().x, enemy->Position().y + height});
        if (n) Body(n).SetVelocity({Body(enemy).Velocity().x, -fallSpeed});
        return n;
    }
    /// Puts the builder `dx` in front of the enemy, on the floor.
    void BuilderInFront(float dx) { Teleport(Builder(), {enemy->Position().x + dx, enemy->Position().y}); }
};

TEST_F(EnemyFate, TheBuilderStillInTheCircleAfterTheWindUpIsKilledByTheEnemy) {
    PlayHall();
    Frames(20);
    ASSERT_FALSE(builderDeath);
    ASSERT_TRUE(Attack()->CanAttack()) << "Init from the static data lets it attack";
    BuilderInFront(0.9f);
    int windUpStart = -1;
    for (int i = 0; i < 60 && !builderDeath; ++i) {
        Frames(1);
        if (windUpStart < 0 && Attack()->IsWindingUp()) windUpStart = frame;
        if (windUpStart >= 0 && !builderDeath) {
            EXPECT_FALSE(enemy->GetComponent<PlatformPatrollingComponent>()->IsEnabled())
                << "no patrol while it strikes";
        }
    }
    ASSERT_TRUE(builderDeath);
    EXPECT_EQ(*builderDeath, DeathReason::Enemy);
    ASSERT_GE(windUpStart, 0);
    // The wind-up is AttackDelay (0.25 s, 12.5 frames) of game time: the blow lands in the 13th frame or so.
    EXPECT_NEAR(builderDeathFrame - windUpStart, 13, 1);
    EXPECT_TRUE(Player()->GetKillableObject()->Killed());
}

TEST_F(EnemyFate, ABuilderWhoLeavesTheCircleDuringTheWindUpLivesAndTheEnemyCoolsDownBeforeTheNextBlow) {
    PlayHall();
    Frames(20);
    BuilderInFront(0.9f);
    for (int i = 0; i < 10 && !Attack()->IsWindingUp(); ++i) Frames(1);
    ASSERT_TRUE(Attack()->IsWindingUp());
    EXPECT_EQ(EnemyAnimation(), CharacterAnimationName::Attack);
    BuilderInFront(4.0f); // out of the circle (and the detection area) before the blow
    Frames(20);
    EXPECT_FALSE(builderDeath);
    EXPECT_FALSE(Attack()->IsWindingUp());
    EXPECT_FALSE(Attack()->CanAttack()) << "the cooldown follows every attack, hit or miss";
    // Back in reach during the cooldown: nothing until it ends (1 s after the blow), then a new attack.
    BuilderInFront(0.9f);
    int waited = 0;
    while (!Attack()->IsWindingUp() && waited < 80) {
        Frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 50 - 7, 3) << "a cycle is the wind-up plus the cooldown";
    Frames(20);
    ASSERT_TRUE(builderDeath);
    EXPECT_EQ(*builderDeath, DeathReason::Enemy);
}

TEST_F(EnemyFate, AHeavyToolKillsTheEnemyWhichDiesOutAndIsRemoved) {
    PlayHall(json::array(), false);
    Frames(10);
    // A hammer dropped hard on the enemy's head.
    engine::Node* hammer = DropOnEnemy("Level/Hammer", 1.8f, 8.0f);
    ASSERT_NE(hammer, nullptr);
    engine::Handle<engine::Node> gone = enemy;
    auto* killable = enemy->GetComponent<KillableObjectComponent>();
    std::optional<DeathReason> reason;
    killable->OnObjectKilled.Subscribe(this, [&](DeathReason r) { reason = r; });
    for (int i = 0; i < 60 && !reason; ++i) Frames(1);
    ASSERT_TRUE(reason);
    EXPECT_EQ(*reason, DeathReason::HeavyTool);
    EXPECT_FALSE(enemy->GetComponent<PlatformPatrollingComponent>()->IsEnabled());
    EXPECT_EQ(EnemyAnimation(), CharacterAnimationName::Die);
    Frames(10);
    EXPECT_TRUE(gone) << "it stays for its death animation";
    EXPECT_FALSE(enemy->GetComponent<PlatformPatrollingComponent>()->IsWaitingToTurn());
    Frames(60);
    EXPECT_FALSE(gone) << "removed once the animation has played";
}

TEST_F(EnemyFate, ALumpOnAnEnemyOnTheGroundEncasesItForGoodAndVanishes) {
    PlayHall();
    Frames(20);
    BuilderInFront(8.0f); // well away
    engine::Node* lump = DropOnEnemy("Level/ConcreteLump", 1.6f, 6.0f);
    ASSERT_NE(lump, nullptr);
    engine::Handle<engine::Node> lumpAlive = lump;
    for (int i = 0; i < 40 && lumpAlive; ++i) Frames(1);
    ASSERT_FALSE(lumpAlive) << "the lump is used up on the enemy";
    EXPECT_EQ(enemy->GetComponent<EnemyCharacter>(), nullptr);
    EXPECT_EQ(EnemyAnimation(), CharacterAnimationName::Concrete);
    EXPECT_FALSE(enemy->GetComponent<PlatformPatrollingComponent>()->IsEnabled());
    EXPECT_FALSE(Attack()->IsEnabled());
    EXPECT_TRUE(enemy->GetComponentsInChildren<engine::physics::CapsuleCollider>(true).empty());
    auto* block = enemy->GetComponent<engine::physics::BoxCollider>();
    ASSERT_NE(block, nullptr) << "the block it leaves is an obstacle";
    EXPECT_TRUE(block->IsSimulated());

    // Frozen: it holds its place in the level while the level turns, and the builder walking up is safe.
    const engine::Vec3 local = enemy->LocalPosition();
    BuilderInFront(0.9f);
    Find("Map")->SetLocalRotation(30);
    Frames(80);
    EXPECT_NEAR(enemy->LocalPosition().x, local.x, 1e-3f);
    EXPECT_NEAR(enemy->LocalPosition().y, local.y, 1e-3f);
    EXPECT_FALSE(builderDeath);

    // A later lump is not used up by the frozen enemy: the enemy layer is no place to set either, so
    // it stays a loose lump lying on the block.
    Find("Map")->SetLocalRotation(0);
    Frames(40);
    engine::Node* second = Spawn("Level/ConcreteLump", {enemy->Position().x, enemy->Position().y + 1.6f});
    ASSERT_NE(second, nullptr);
    engine::Handle<engine::Node> secondAlive = second;
    Frames(60);
    ASSERT_TRUE(secondAlive);
    EXPECT_NE(second->GetComponent<ConcreteParticle>(), nullptr);
    EXPECT_GT(second->Position().y, enemy->Position().y + 0.4f) << "on top of the block";
}

TEST_F(EnemyFate, ALumpSparesAnEnemyInTheAirAndADeadOneOnTheGround) {
    PlayHall(json::array(), false);
    Frames(20);
    // In the air: lifted high and met by a lump thrown up at it, a little sideways so that it lands
    // clear of him (a wet lump he then lands on encases him, as any lump hitting him on the ground).
    Teleport(enemy, {enemy->Position().x, enemy->Position().y + 2.5f});
    engine::Node* lump = Spawn("Level/ConcreteLump", {enemy->Position().x, enemy->Position().y - 1.0f});
    Body(lump).SetVelocity({1.5f, 6});
    auto* ground = enemy->GetComponent<Tamblor::Code::Runtime::Components::GroundCheckComponent>();
    bool met = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (ground->IsGrounded()) break;
        met = met || (lump->Position() - enemy->Position()).Length() < 1.0f;
        EXPECT_NE(enemy->GetComponent<EnemyCharacter>(), nullptr) << "not encased in mid-air, frame " << i;
    }
    EXPECT_TRUE(met) << "the lump reached the enemy while it was in the air";
    Frames(60); // the lump has set, or rolled away
    ASSERT_NE(enemy->GetComponent<EnemyCharacter>(), nullptr);

    // Dead on the ground: the lump vanishes and the enemy is left as it is.
    enemy->GetComponent<KillableObjectComponent>()->KillObject(DeathReason::HeavyTool);
    Frames(2);
    engine::Node* onDead = DropOnEnemy("Level/ConcreteLump", 1.6f, 6.0f);
    engine::Handle<engine::Node> onDeadAlive = onDead;
    for (int i = 0; i < 40 && onDeadAlive; ++i) Frames(1);
    EXPECT_FALSE(onDeadAlive);
    if (engine::Node* e = Enemies().empty() ? nullptr : Enemies()[0]) {
        EXPECT_NE(e->GetComponent<EnemyCharacter>(), nullptr);
        EXPECT_EQ(e->GetComponent<EnemyAnimatorComponent>()->CurrentAnimationState(), CharacterAnimationName::Die);
    }
}

} // namespace
} // namespace leveltest
