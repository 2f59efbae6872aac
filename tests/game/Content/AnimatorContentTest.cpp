// The shipped animators against the built atlas: every state the game plays exists and every frame has
// a picture.
#include "Code/Infrastructure/Data/CharacterAnimationName.h"
#include "Code/Infrastructure/Data/CollectableAnimationName.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct ShippedAnimators : ::testing::Test {
    render::NullRenderer renderer;
    std::unique_ptr<render::TextureAtlas> atlas;
    animation::AnimatorLibrary library;
    void SetUp() override {
        std::string error;
        atlas = render::TextureAtlas::Load(renderer, std::string(TAMBLOR_GENERATED_DIR) + "/art/atlas.json", 2, error);
        ASSERT_TRUE(atlas) << error;
        library.LoadFolder(std::string(TAMBLOR_CONTENT_DIR) + "/animators");
        ASSERT_TRUE(library.Errors().Empty()) << library.Errors().Text();
    }
    std::vector<std::string> States(const std::string& controller) {
        std::vector<std::string> out;
        if (auto c = library.Find(controller))
            for (auto& s : c->Layers()[0].states) out.push_back(s.name);
        return out;
    }
};

} // namespace

TEST_F(ShippedAnimators, EveryStateTheGamePlaysExists) {
    const auto& CHARACTER = Tamblor::Code::Infrastructure::Data::EnumText<
        Tamblor::Code::Infrastructure::Data::CharacterAnimationName>::NAMES;
    const auto& COLLECTABLE = Tamblor::Code::Infrastructure::Data::EnumText<
        Tamblor::Code::Infrastructure::Data::CollectableAnimationName>::NAMES;
    const struct {
        const char* controller;
        std::vector<std::string> states;
    } expected[] = {
        {"character", {CHARACTER.begin(), CHARACTER.end()}},
        {"enemy", {"Idle", "Run", "Fall", "Attack", "Die", "Concrete"}},
        {"goose", {"Idle", "Slide", "Roll", "Landing"}},
        {"star", {COLLECTABLE.begin(), COLLECTABLE.end()}},
        {"coin", {COLLECTABLE.begin(), COLLECTABLE.end()}},
        {"door", {"Closed", "Open"}},
    };
    for (const auto& e : expected) {
        auto have = States(e.controller);
        for (auto& s : e.states)
            EXPECT_NE(std::find(have.begin(), have.end(), s), have.end()) << e.controller << " lacks " << s;
    }
}

TEST_F(ShippedAnimators, EveryFrameHasAPictureAndClipsDiffer) {
    for (auto& name : library.Names()) {
        auto c = library.Find(name);
        std::vector<std::vector<std::string>> clips;
        for (auto& s : c->Layers()[0].states) {
            for (auto& f : s.frames) EXPECT_TRUE(atlas->Find(f)) << name << "/" << s.name << ": " << f;
            EXPECT_EQ(std::find(clips.begin(), clips.end(), s.frames), clips.end())
                << name << "/" << s.name << " reuses another state's clip";
            clips.push_back(s.frames);
        }
    }
}

TEST_F(ShippedAnimators, DoorOpensWhileTheExitIsAvailable) {
    World world;
    auto* door = world.CreateNode("door")->AddComponent<animation::Animator>();
    door->SetController(library.Find("door"), atlas.get());
    EXPECT_TRUE(door->GetCurrentStateInfo().IsName("Closed"));
    door->SetBool("ExitAvalible", true);
    door->Update(0.02f);
    EXPECT_TRUE(door->GetCurrentStateInfo().IsName("Open"));
    door->SetBool("ExitAvalible", false);
    door->Update(0.02f);
    EXPECT_TRUE(door->GetCurrentStateInfo().IsName("Closed"));
}
