/*
 * Checks which sounds play as the animations of the builder and the enemy change. The fixture
 * hands a sound component the sound service and an update hub through the world's inject hook, so
 * both the hook and the hub are set up before a test adds one. The tests then name the sounds,
 * drive the animator by hand and read the results in two places: the loop emitters tell whether
 * they are playing, and the recording keeps the one-shots and the registered level emitters.
 */
#include "SoundTestWorld.h"

#include "Code/Runtime/Components/PlayerAnimatorComponent.h"
#include "Code/Runtime/Enemy/EnemyAnimatorComponent.h"
#include "Code/Runtime/Sound/CharacterSoundComponent.h"
#include "Ostrevin/Code/Infrastructure/Services/UpdateBehaviorService/UpdateBehaviour.h"

#include <gtest/gtest.h>

#include <set>

using namespace soundtest;
using Name = Tamblor::Code::Infrastructure::Data::CharacterAnimationName;
using Tamblor::Code::Runtime::Components::CharacterAnimatorComponent;
using Tamblor::Code::Runtime::Components::PlayerAnimatorComponent;
using Tamblor::Code::Runtime::Enemy::EnemyAnimatorComponent;
using Tamblor::Code::Runtime::Sound::CharacterSoundComponent;
using Tamblor::Code::Runtime::Sound::EnemySoundComponent;
using Tamblor::Code::Runtime::Sound::PlayerSoundComponent;
using Hub = Ostrevin::Code::Infrastructure::Services::UpdateBehaviorService::UpdateBehaviour;

namespace {

struct CharacterSound : ::testing::Test {
    SoundTestWorld w;
    // Built from `w`, so it must stay declared after it: members are initialised in the order they
    // are declared.
    Hub* hub = w.world.CreateNode("Hub")->AddComponent<Hub>();
    CharacterSound() {
        w.inject = [this](engine::Component& c) {
            // The cast to the shared base serves the player's and the enemy's sound components
            // alike and passes over other components.
            if (auto* s = dynamic_cast<CharacterSoundComponent*>(&c)) s->Construct(*w.sound, *hub);
        };
    }
    engine::audio::AudioEmitter* Loop(engine::Node* character, const char* name, const char* event) {
        return w.world.CreateNode(name, character)->AddComponent<engine::audio::AudioEmitter>(event);
    }
    // Returned as a set so that the order of registration does not matter when compared.
    std::set<engine::audio::AudioEmitter*> Registered() const {
        return {w.recording.levelEmitters.begin(), w.recording.levelEmitters.end()};
    }
};

} // namespace

TEST_F(CharacterSound, TheBuildersLoopsFollowHisAnimationAndHisOneShotsPlayAsTheirAnimationBegins) {
    engine::Node* builder = w.world.CreateNode("Builder");
    auto* animator = builder->AddComponent<PlayerAnimatorComponent>();
    auto* sound = builder->AddComponent<PlayerSoundComponent>();
    auto* push = Loop(builder, "Push", "event:/Player/Push");
    auto* steps = Loop(builder, "Steps", "event:/Player/Footsteps");
    sound->SetSounds(push, steps, "event:/Player/Jump", "event:/Player/Landing");

    animator->PlayAnimation(Name::Run);
    EXPECT_TRUE(steps->IsPlaying());
    EXPECT_FALSE(push->IsPlaying());
    animator->PlayAnimation(Name::Run); // no switch, nothing restarts
    animator->PlayAnimation(Name::Push);
    EXPECT_FALSE(steps->IsPlaying());
    EXPECT_TRUE(push->IsPlaying());
    EXPECT_EQ(w.recording.oneShots.size(), 0u);
    animator->PlayAnimation(Name::Jump);
    EXPECT_FALSE(steps->IsPlaying());
    EXPECT_FALSE(push->IsPlaying());
    EXPECT_EQ(w.recording.CountOneShots("event:/Player/Jump"), 1u);
    // The second call repeats the animation already playing, so the count must stay at 1.
    animator->PlayAnimation(Name::Landing);
    animator->PlayAnimation(Name::Landing);
    EXPECT_EQ(w.recording.CountOneShots("event:/Player/Landing"), 1u) << "once as the animation begins";
    EXPECT_EQ(Registered(), (std::set<engine::audio::AudioEmitter*>{push, steps})) << "both loops are level emitters";

    // Its end stops its loops though no switch comes.
    animator->PlayAnimation(Name::Run);
    ASSERT_TRUE(steps->IsPlaying());
    // Just the sound component is destroyed; the animator and emitters remain, so the silence
    // checked below has to come from its own end.
    w.world.Destroy(sound);
    w.Frames(1);
    EXPECT_FALSE(steps->IsPlaying());
    EXPECT_FALSE(push->IsPlaying());
}

TEST_F(CharacterSound, TheEnemyStepsWhileRunningAndPunchesAsItsAttackBegins) {
    engine::Node* enemy = w.world.CreateNode("Enemy");
    auto* animator = enemy->AddComponent<EnemyAnimatorComponent>();
    auto* sound = enemy->AddComponent<EnemySoundComponent>();
    auto* steps = Loop(enemy, "Steps", "event:/Enemy/Footsteps");
    sound->SetSounds(steps, "event:/Enemy/Punch");
    animator->PlayAnimation(Name::Run);
    EXPECT_TRUE(steps->IsPlaying());
    animator->PlayAttack();
    EXPECT_FALSE(steps->IsPlaying());
    EXPECT_EQ(w.recording.CountOneShots("event:/Enemy/Punch"), 1u);
    // Leaving the attack must add no second punch and must not bring the steps back.
    animator->PlayAnimation(Name::Idle);
    EXPECT_EQ(w.recording.CountOneShots("event:/Enemy/Punch"), 1u);
    EXPECT_FALSE(steps->IsPlaying());
}
