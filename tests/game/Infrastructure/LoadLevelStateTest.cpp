/*
 * Tests LoadLevelState by itself, with the state machine and most services around it replaced by
 * doubles, several of which write to one call list. Entering the state makes the loader double
 * keep the completion and failure callbacks, and the test runs one of them to decide when and how
 * the load ends. The list then shows what was requested, what was set up and whether play was
 * entered. Nodes and the player component are real ones in a real world.
 */
#include "game/Windows/WindowTestFixture.h"

#include "Code/Infrastructure/Services/PlayerFactory/ICharactersFactory.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Infrastructure/Services/SceneContext/SceneContextService.h"
#include "Code/Infrastructure/Services/SceneLoaderService/ISceneLoader.h"
#include "Code/Infrastructure/StateMachine/GameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"

#include "engine/core/Log.h"

using namespace Tamblor::Code::Infrastructure;
using windowtest::FakeStaticData;
using windowtest::SilentSound;

namespace {

using Calls = std::vector<std::string>;

// Hands the completion back to the test instead of loading anything.
struct Loader final : Services::SceneLoaderService::ISceneLoader {
    Calls& calls;
    std::function<void()> onLoaded;
    explicit Loader(Calls& c) : calls(c) {}
    void LoadScene(const std::string& name, std::function<void()> done, Data::SceneID id) override {
        // Both the scene name and the id are written, since a restart names a scene but passes
        // BootstrapScene as the id.
        calls.push_back("load " + name + " " + Data::ToText(id));
        onLoaded = std::move(done);
    }
    void LoadScene(Data::SceneID id, std::function<void()> done) override {
        calls.push_back("load " + Data::ToText(id));
        onLoaded = std::move(done);
    }
    std::function<void(const std::string&)> onFailed;
    void LoadScene(const std::string& name, std::function<void()> done, Data::SceneID id,
                   std::function<void(const std::string&)> failed) override {
        // Goes through the three-argument overload so the entry and the completion are kept in one
        // place, then adds the failure callback.
        LoadScene(name, std::move(done), id);
        onFailed = std::move(failed);
    }
};

struct Characters final : Services::PlayerFactory::ICharactersFactory {
    Calls& calls;
    engine::World& world;
    Characters(Calls& c, engine::World& w) : calls(c), world(w) {}
    Tamblor::Code::Runtime::Player::PlayerCharacter* CreatePlayer(engine::Vec2 p) override {
        // to_string prints six decimals, so 1.5 shows as 1.500000 in the expected lists.
        calls.push_back("player " + std::to_string(p.x) + "," + std::to_string(p.y));
        return world.CreateNode("Player")->AddComponent<Tamblor::Code::Runtime::Player::PlayerCharacter>();
    }
    engine::Node* CreateEnemy(engine::Vec3 p) override {
        calls.push_back("enemy " + std::to_string(p.x) + "," + std::to_string(p.y));
        return world.CreateNode("Enemy");
    }
};

struct Analytics final : testing_support::NullAnalytics {
    using NullAnalytics::Handle;
    Calls& calls;
    explicit Analytics(Calls& c) : calls(c) {}
    void Handle(const Services::Analytics::LevelStartedEvent& e) override {
        calls.push_back("level_start " + std::to_string(e.LevelNumber) + " " + std::to_string(e.LevelCount) + " " +
                        (e.LevelRandom ? "random" : "chosen"));
    }
};

struct UI final : Services::UIFactory::IUIFactory {
    Calls& calls;
    explicit UI(Calls& c) : calls(c) {}
    void CreateUiRoot() override {}
    engine::Node* CreateWindow(Data::WindowID) override { return nullptr; }
    engine::Node* CreateWindowWithoutParent(const engine::assets::ObjectTemplate&) override { return nullptr; }
    void ClearUIRoot() override { calls.push_back("ClearUIRoot"); }
    engine::Node* GetUIRoot() const override { return nullptr; }
};

// Notes which state is entered; the play state is a plain recorder here.
struct Machine final : StateMachine::IGameStateMachine {
    struct Play final : StateMachine::IInitializableState {
        Calls& calls;
        explicit Play(Calls& c) : calls(c) {}
        void Enter() override { calls.push_back("GameLoopState"); }
        void Exit() override {}
        void SetupStateMachine(IGameStateMachine&) override {}
    };
    Play play;
    explicit Machine(Calls& c) : play(c) {}
    void CleanUp() override {}
    // Ignores the requested type and hands back play, whose Enter leaves a fixed entry in the
    // list.
    StateMachine::IInitializableState& ChangeState(std::type_index) override { return play; }
};

// The doubles keep references to calls and world, so both are declared above them; level comes
// last because it takes the services as arguments.
struct LevelLoading : ::testing::Test {
    Calls calls;
    engine::LogCapture log;
    engine::World world;
    engine::input::InputSystem& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
    Loader loader{calls};
    FakeStaticData staticData;
    Services::SceneContext::SceneContextService sceneContext;
    UI ui{calls};
    SilentSound sound;
    Characters characters{calls, world};
    Analytics analytics{calls};
    Services::SaveLoadService::PersistentProgressService progress;
    Machine machine{calls};
    StateMachine::States::LoadLevelState level{loader,     staticData, sceneContext, ui,   sound,
                                               characters, analytics,  progress,     world};

    void SetUp() override {
        // The state starts from an empty progress record, so the first start counts as 1.
        progress.SetProgress(Services::SaveLoadService::PlayerProgress{});
        // No GameStateMachine is built here, so the link the state needs to move on to play is set
        // by hand.
        level.SetupStateMachine(machine);
    }

    engine::Node* Point(const std::string& name, engine::Vec3 at, engine::Node* parent = nullptr) {
        engine::Node* n = world.CreateNode(name, parent);
        n->SetPosition(at);
        return n;
    }
    // Enters with a level and finishes its load at once (the game loop state is not part of this fixture).
    void LoadAndFinish() {
        level.Enter(Data::SceneID::Level03);
        // Calling an empty std::function throws, so the helper stops before that. The assertion
        // ends this helper and not the calling test.
        ASSERT_TRUE(loader.onLoaded);
        loader.onLoaded();
    }
};

} // namespace

TEST_F(LevelLoading, SetsTheLevelUpInOrderOnceLoadedAndCountsEveryStart) {
    engine::Node* spawns = world.CreateNode("EnemySpawnPoints");
    Point("A", {4, 1, 0}, spawns);
    Point("B", {-2, 3, 0}, spawns);
    // The player is placed by x and y, so the z of 7 does not appear in the expected entry.
    sceneContext.SetPlayerSpawnPoint(Point("Spawn", {1.5f, 2, 7}));
    sceneContext.SetEnemySpawnPoints(std::vector<engine::Node*>{spawns->Child(0), spawns->Child(1)});

    LoadAndFinish();
    // The UI is cleared after the load is done, not on request, and analytics hears of the start
    // once the characters exist. Entering play comes last.
    EXPECT_EQ(calls,
              (Calls{"load Level03 Level03", "ClearUIRoot", "player 1.500000,2.000000", "enemy 4.000000,1.000000",
                     "enemy -2.000000,3.000000", "level_start 1 1 chosen", "GameLoopState"}));
    ASSERT_NE(sceneContext.PlayerCharacter(), nullptr);
    EXPECT_EQ(sceneContext.PlayerCharacter()->GetNode().Name(), "Player");

    // A restart reloads the active scene by name, without a tutorial card, and counts one more start.
    calls.clear();
    level.Enter();
    loader.onLoaded();
    EXPECT_EQ(calls.front(), "load " + world.ActiveScene().Name() + " BootstrapScene");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "level_start 1 2 chosen"), calls.end());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "sceneContextComponent"), 0u);
}

TEST_F(LevelLoading, ALevelThatCannotBeBuiltIsNeverSetUpAndLevel01IsLoadedInstead) {
    // With a spawn point in place, a set-up that ran by mistake would add a player entry to the
    // list.
    sceneContext.SetPlayerSpawnPoint(Point("Spawn", {1, 1, 0}));
    level.Enter(Data::SceneID::Level07);
    ASSERT_TRUE(loader.onFailed);
    // The failure handler requests Level01 at once, and that request assigns onFailed again.
    // Moving the callback out first keeps it alive while it runs.
    auto failed = std::move(loader.onFailed);
    failed("Level07");
    // Nothing of the set-up ran on the old scene; the fallback is asked for with its own tutorial card.
    EXPECT_EQ(calls, (Calls{"load Level07 Level07", "load Level01 Level01"}));
    // The fallback failing too ends the chain instead of looping.
    calls.clear();
    // This is the callback from the Level01 request. It can be run in place, as no further request
    // follows to overwrite it.
    loader.onFailed("Level01");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level01 cannot be loaded either"));
}

TEST_F(LevelLoading, MissingSpawnPointsWarnButTheLevelStillStarts) {
    struct Case {
        const char* name;
        bool spawnPoint;
        // No value means the scene has no parent for enemy spawns and brings a warning; an empty
        // vector means the parent has no children, which is accepted silently.
        std::optional<std::vector<engine::Node*>> enemies;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases{
        {"no player spawn, no enemy parent",
         false,
         std::nullopt,
         {"No available spawn point in sceneContextComponent",
          "No available EnemySpawnPoints in sceneContextComponent"}},
        {"an enemy parent without children", true, std::vector<engine::Node*>{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        log.Clear();
        // Both are set again for each row, so no spawn points from the previous row are left in
        // the shared scene context.
        sceneContext.SetPlayerSpawnPoint(c.spawnPoint ? Point("Spawn", {0, 0, 0}) : nullptr);
        sceneContext.SetEnemySpawnPoints(c.enemies);
        LoadAndFinish();
        for (auto& w : c.warnings) EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, w)) << w;
        // Exact counts, 2 and 0 here, also catch a warning that was not listed.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "sceneContextComponent"), c.warnings.size());
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& s) { return s.rfind("enemy", 0) == 0; }), 0);
        EXPECT_EQ(calls.back(), "GameLoopState");
    }
}
