/*
 * Runs the real state machine with its four real states against doubles and checks the traffic
 * between them and the services. A test enters a state, then compares the shared call list, the
 * requested scene and the active state with what it expects. The scene loader drops its completion
 * callback, so a requested level stays unfinished and the tests enter the play state by hand.
 * Escape travels the real input path, from a synthetic key through a world tick to the PlayerInput
 * event that the fixture counts.
 */
#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/AssetProvider/IAssetProvider.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/SceneContext/SceneContextService.h"
#include "support/NullAnalytics.h"
#include "support/RecordingSound.h"
#include "Code/Infrastructure/Services/StaticData/StaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/GameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/BootstrapState.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Input/PlayerInput.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/ManualUtcClock.h"
#include "engine/platform/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure;
using namespace Tamblor::Code::Infrastructure::StateMachine::States;
using Services::SaveLoadService::PlayerProgress;
using Tamblor::Code::Extensions::Utils;
using Calls = std::vector<std::string>;

namespace {

// Every double writes what it was asked into one shared list, so the order across services shows.
struct RecordingStore final : engine::platform::PreferenceStore {
    Calls& calls;
    // Holds the actual values. A test that seeds it directly leaves no entry in the call list.
    engine::platform::MemoryPreferenceStore inner;
    explicit RecordingStore(Calls& c) : calls(c) {}
    std::optional<std::string> Get(const std::string& key) const override { return inner.Get(key); }
    // Writes are listed while reads and deletes are not, so an expected sequence shows just what
    // was saved and when.
    bool Set(const std::string& key, const std::string& value) override {
        calls.push_back("store " + key + " " + value);
        return inner.Set(key, value);
    }
    bool Delete(const std::string& key) override { return inner.Delete(key); }
};

struct UI final : Services::UIFactory::IUIFactory {
    Calls& calls;
    explicit UI(Calls& c) : calls(c) {}
    void CreateUiRoot() override { calls.push_back("CreateUiRoot"); }
    engine::Node* CreateWindow(Data::WindowID) override { return nullptr; }
    engine::Node* CreateWindowWithoutParent(const engine::assets::ObjectTemplate&) override { return nullptr; }
    void ClearUIRoot() override { calls.push_back("ClearUIRoot"); }
    engine::Node* GetUIRoot() const override { return nullptr; }
};

using Sound = testing_support::RecordingSound;

// Boot is compared with an exact list that has no UpdateLevelBattleNumber entry, so a call to it
// during boot would fail the test.
struct LevelData final : testing_support::CountingLevelData {
    Calls& calls;
    explicit LevelData(Calls& c) : calls(c) {}
    void Init() override { calls.push_back("LevelData.Init"); }
    void UpdateLevelBattleNumber() override { calls.push_back("LevelData.UpdateLevelBattleNumber"); }
    int32_t GetLevelBattleNumber() const override { return 1; }
};

// Overriding some Handle overloads hides the inherited ones by name; the using line brings them
// back, so the other events still reach the null handlers.
struct Analytics final : testing_support::NullAnalytics {
    using NullAnalytics::Handle;
    Calls& calls;
    explicit Analytics(Calls& c) : calls(c) {}
    void Handle(const Services::Analytics::SessionStartedEvent& e) override {
        calls.push_back("first_session " + std::to_string(e.SessionNumber));
    }
    // The amount of memory differs between machines, so the entry says just whether it is above
    // zero.
    void Handle(const Services::Analytics::GameLoadedEvent& e) override {
        calls.push_back("start_game " + std::to_string(e.SessionNumber) + (e.RAM > 0 ? " RAM" : " no RAM"));
    }
    void Handle(const Services::Analytics::LevelStartedEvent& e) override {
        calls.push_back("level_start " + std::to_string(e.LevelCount));
    }
};

struct Wallet final : Services::ProjectData::IProjectDataService {
    Calls& calls;
    explicit Wallet(Calls& c) : calls(c) {}
    int32_t ExtraNails() const override { return 0; }
    void Init() override { calls.push_back("Wallet.Init"); }
    void AddCoins(int32_t) override {}
    void RemoveCoins(int32_t) override {}
    int32_t GetCoins() const override { return 0; }
    void AddPullers(int32_t) override {}
    void AddExtraNails(int32_t) override {}
    void RemoveExtraNails(int32_t) override {}
    void RemovePuller(int32_t) override {}
    int32_t GetNailPullers() const override { return 0; }
};

struct Assets final : Services::AssetProvider::IAssetProvider {
    Calls& calls;
    // GetGameStaticData points into this object, so the double must outlive whoever keeps that
    // pointer.
    StaticData::GameStaticData data;
    explicit Assets(Calls& c) : calls(c) {}
    void Load() override { calls.push_back("StaticData.Load"); }
    StaticData::GameStaticData* GetGameStaticData() override { return &data; }
};

// Remembers which scene was asked for; the load itself is the loader's own business.
struct Loader final : Services::SceneLoaderService::ISceneLoader {
    std::string requested;
    // The callback is left unnamed and dropped, so nothing that waits for the scene runs, such as
    // spawning or the level_start event.
    void LoadScene(const std::string& sceneName, std::function<void()>, Data::SceneID) override {
        requested = sceneName;
    }
    void LoadScene(Data::SceneID sceneID, std::function<void()>) override { requested = Data::ToText(sceneID); }
};

struct NoCharacters final : Services::PlayerFactory::ICharactersFactory {
    Tamblor::Code::Runtime::Player::PlayerCharacter* CreatePlayer(engine::Vec2) override { return nullptr; }
    engine::Node* CreateEnemy(engine::Vec3) override { return nullptr; }
};

// Members are built from top to bottom and hold references to the ones above, so the list comes
// first and the state machine after its four states. Reordering them could hand out references to
// objects not yet constructed.
struct Machine : ::testing::Test {
    Calls calls;
    engine::World world;
    engine::input::InputSystem& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
    engine::input::SyntheticInput keys{input};
    RecordingStore store{calls};
    engine::platform::ManualUtcClock clock;
    engine::platform::DeviceInfo device{store, clock};
    Services::SaveLoadService::PersistentProgressService progress;
    Services::SaveLoadService::SaveLoadService saveLoad{progress, store};
    UI ui{calls};
    Sound sound{&calls};
    LevelData levelData{calls};
    Analytics analytics{calls};
    Wallet wallet{calls};
    Assets assets{calls};
    Services::StaticData::StaticDataService staticData{assets};
    Tamblor::Input::PlayerInput playerInput{input};
    BootstrapState boot{progress, saveLoad, ui, staticData, sound, levelData, analytics, wallet, device};
    Loader loader;
    LoadMainMenuState menu{loader, ui, sound, staticData, playerInput};
    Services::SceneContext::SceneContextService sceneContext;
    NoCharacters characters;
    LoadLevelState level{loader, staticData, sceneContext, ui, sound, characters, analytics, progress, world};
    GameLoopState loop{ui, sound, playerInput};
    StateMachine::GameStateMachine machine{boot, menu, level, loop};
    int escapes = 0;

    void SetUp() override {
        playerInput.OnEscapePressed.Subscribe(this, [this] { ++escapes; });
    }
    // Presses escape and tells whether the game heard it.
    bool EscapeHeard() {
        // Counting from the current total makes the answer independent of presses in earlier
        // calls.
        const int before = escapes;
        keys.KeyDown(SDL_SCANCODE_ESCAPE);
        world.Tick(1 / 60.0f);
        // Releasing the key and ticking again leaves it up, so the next call starts with a fresh
        // press and not a held key.
        keys.KeyUp(SDL_SCANCODE_ESCAPE);
        world.Tick(1 / 60.0f);
        return escapes > before;
    }
    // Builds the list entry expected when progress is saved after the given number of sessions. It
    // serialises a fresh PlayerProgress, so a boot that changed another saved field would not
    // match.
    std::string Record(int session) {
        PlayerProgress p;
        for (int i = 0; i < session; ++i) p.LevelProgress.UpdateSesstionNumber();
        return "store PlayerProgress " + Utils::ToJson(p);
    }
};

} // namespace

TEST_F(Machine, FirstBootRunsItsStepsInOrderAndGoesOnToLevel01) {
    EXPECT_EQ(machine.ActiveState(), nullptr);
    machine.Enter<BootstrapState>();
    // With an empty store a fresh record is saved first, Record(0). The session number then goes
    // from 0 to 1, which is reported and then saved before start_game is sent. There is no
    // level_start entry because the level's load does not complete here.
    EXPECT_EQ(calls, (Calls{Record(0), "StaticData.Load", "CreateUiRoot", "Sound.Init", "LevelData.Init", "Wallet.Init",
                            "first_session 1", Record(1), "start_game 1 RAM", "ClearUIRoot"}));
    EXPECT_EQ(machine.ActiveState(), static_cast<StateMachine::IExitableState*>(&level));
    EXPECT_EQ(loader.requested, "Level01");
}

TEST_F(Machine, LaterBootReportsOnlyTheGameStartAndLoadsTheSavedLevel) {
    PlayerProgress stored;
    stored.LevelProgress.UpdateSesstionNumber();
    // 7 is the scene's value and not the level's number: Level06 has the value 7, which is why
    // that scene is expected below.
    stored.LevelProgress.SaveLevel(7);
    // Seeded through inner to keep the setup out of the call list.
    store.inner.Set("PlayerProgress", Utils::ToJson(stored));
    machine.Enter<BootstrapState>();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.rfind("first_session", 0) == 0; }), 0);
    // The stored session 1 becomes 2 on this boot.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "start_game 2 RAM"), calls.end());
    EXPECT_EQ(loader.requested, "Level06");
    EXPECT_EQ(progress.Progress()->LevelProgress.SessionNumber(), 2);
}

TEST_F(Machine, EscapeWorksOnlyWhilePlayingAndLeavingPlayClosesWindowsAndForgetsEmitters) {
    machine.Enter<LoadLevelState, Data::SceneID>(Data::SceneID::Level03);
    EXPECT_FALSE(EscapeHeard());
    machine.Enter<GameLoopState>();
    EXPECT_TRUE(EscapeHeard());

    calls.clear();
    machine.Enter<LoadLevelState>(); // restart: the game loop is left before the level reloads
    // Both entries come from leaving play. The reload adds none, because this loader keeps the
    // name in requested and does not write to the list.
    EXPECT_EQ(calls, (Calls{"ClearUIRoot", "ClearInGameEmitters"}));
    EXPECT_FALSE(EscapeHeard());

    machine.Enter<LoadLevelState, std::string>("Level09");
    EXPECT_EQ(loader.requested, "Level09");
    machine.Enter<GameLoopState>();
    machine.Enter<LoadMainMenuState, bool>(true);
    EXPECT_EQ(machine.ActiveState(), static_cast<StateMachine::IExitableState*>(&menu));
    EXPECT_EQ(loader.requested, "MainMenuScene");
    EXPECT_FALSE(EscapeHeard()) << "the menu switches the back key on only once its scene is there";
}

TEST_F(Machine, EnteringTheActiveStateExitsItFirst) {
    machine.Enter<GameLoopState>();
    calls.clear();
    machine.Enter<GameLoopState>();
    // The list was emptied after the first Enter, so these two entries show that Exit ran during
    // the second one.
    EXPECT_EQ(calls, (Calls{"ClearUIRoot", "ClearInGameEmitters"}));
    EXPECT_TRUE(EscapeHeard()); // Enter ran after Exit, so escape is on again
    EXPECT_EQ(machine.ActiveState(), static_cast<StateMachine::IExitableState*>(&loop));

    machine.CleanUp();
    EXPECT_EQ(machine.ActiveState(), nullptr);
}
