/*
 * Drives saving and loading on an in-memory store and checks what the store holds afterwards. The
 * progress service holds the live record, the save service turns it into text under one key, and
 * the wallet changes the record and saves after each change. Texts that cannot be read in full are
 * copied to numbered slots beside the record, which itself stays as it was. The wallet tests read
 * the stored text again to see what a next run would get.
 */
#include "Code/Infrastructure/Services/SceneContext/SceneContextService.h"
#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/ProjectData/ProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure::Services;
using SaveLoadService::PlayerProgress;
using Tamblor::Code::Extensions::Utils;

namespace {

struct SaveFixture : ::testing::Test {
    engine::platform::MemoryPreferenceStore store;
    SaveLoadService::PersistentProgressService progress;
    // Bound to progress and store, which are declared above it and so exist before it and outlive
    // it.
    SaveLoadService::SaveLoadService saveLoad{progress, store};
    engine::LogCapture log;

    std::string Stored(const std::string& key = SaveLoadService::SaveLoadService::PROGRESS_KEY) {
        return store.GetOr(key, "<none>");
    }
};

} // namespace

TEST_F(SaveFixture, SavesTheWholeRecordAndLoadsAnIndependentCopy) {
    EXPECT_FALSE(saveLoad.LoadProgress().has_value());
    saveLoad.SaveProgress(); // no record yet: the store is left alone
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SaveProgress before the progress record exists"));

    progress.SetProgress(PlayerProgress{});
    progress.Progress()->LevelProgress.SetCoinsAmount(5);
    saveLoad.SaveProgress();
    EXPECT_EQ(Stored(), Utils::ToJson(*progress.Progress()));

    auto loaded = saveLoad.LoadProgress();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, *progress.Progress());
    // Raising the loaded copy to 9 must leave the live record at 5.
    loaded->LevelProgress.SetCoinsAmount(9);
    EXPECT_EQ(progress.Progress()->LevelProgress.CoinsCollected(), 5);
    // A text that reads without problems takes no slot.
    EXPECT_FALSE(store.Has(SaveLoadService::SaveLoadService::UnreadableKey(1)));
}

TEST_F(SaveFixture, StoredTextThatIsNotACompleteRecordIsHandledWithoutLoss) {
    const std::string good = Utils::ToJson(PlayerProgress{});
    struct Case {
        std::string name, text;
        bool usable;    // LoadProgress gives a record
        bool keptAside; // the text is copied under the first unreadable key
        int coins;      // coins in the record read, when usable
    };
    // Being usable and being kept aside are separate. The later version gives a record with 4
    // coins, but its unknown members would be lost at the next save, so the text is copied too.
    // Missing members lose nothing and need no copy.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, 57), false, true, 0},
        {"not JSON", "\x01garbage", false, true, 0},
        {"empty", "", false, true, 0},
        {"later version",
         R"({"Version":3,"PlayerSettings":{"sfxVolume":0.5,"haptics":true},)"
         R"("LevelProgress":{"_coinsCollected":4,"_gems":10},"Cloud":{"id":"x"}})",
         true, true, 4},
        {"out of sense", R"({"LevelProgress":{"_coinsCollected":-40}})", true, true, 0},
        {"missing members", R"({"LevelProgress":{"_coinsCollected":8}})", true, false, 8},
        {"wrong kind", R"({"LevelProgress":{"_coinsCollected":"many","_extraNails":2}})", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the first slot, so a copy found there comes from this case and not from an earlier
        // one.
        store.Delete(SaveLoadService::SaveLoadService::UnreadableKey(1));
        store.Set(SaveLoadService::SaveLoadService::PROGRESS_KEY, c.text);
        log.Clear();
        auto loaded = saveLoad.LoadProgress();
        EXPECT_EQ(loaded.has_value(), c.usable);
        if (loaded) {
            EXPECT_EQ(loaded->LevelProgress.CoinsCollected(), c.coins);
        }
        EXPECT_EQ(Stored(SaveLoadService::SaveLoadService::UnreadableKey(1)), c.keptAside ? c.text : "<none>");
        // A warning is expected exactly when a copy was made, so no text is set aside silently.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "PlayerProgress") > 0, c.keptAside);
        EXPECT_EQ(Stored(), c.text); // reading never changes the stored record
    }
    // The log is cleared in each round, so this looks at the last case only, where the coins are
    // the string "many".
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LevelProgress._coinsCollected"));
}

TEST_F(SaveFixture, KeptAsideTextsAreNotOverwrittenByTheNextBadText) {
    using SaveLoadService::SaveLoadService;
    // Slot 1 must hold "fourth{", slot 2 "third{" and so on, through the index size minus slot.
    // There must be at least KEPT_ASIDE texts here, or that unsigned index would wrap.
    const std::vector<std::string> bad = {"first{", "second{", "third{", "fourth{"};
    for (const std::string& text : bad) {
        store.Set(SaveLoadService::PROGRESS_KEY, text);
        EXPECT_FALSE(saveLoad.LoadProgress().has_value());
        EXPECT_FALSE(saveLoad.LoadProgress().has_value()); // the same text again takes no second slot
    }
    // Newest first, the oldest beyond the last slot dropped.
    for (int slot = 1; slot <= SaveLoadService::KEPT_ASIDE; ++slot)
        EXPECT_EQ(Stored(SaveLoadService::UnreadableKey(slot)), bad[bad.size() - slot]) << slot;
    // Older texts are dropped at the last slot and not pushed into one beyond it.
    EXPECT_EQ(Stored(SaveLoadService::UnreadableKey(SaveLoadService::KEPT_ASIDE + 1)), "<none>");
}

namespace {

using NoSceneContext = SceneContext::SceneContextService;

struct WalletFixture : SaveFixture {
    engine::World world;
    NoSceneContext sceneContext;
    ProjectData::ProjectDataService* wallet = nullptr;

    // Init is left to the tests, because they differ in whether a record exists at that point.
    void SetUp() override {
        wallet = world.CreateNode("ProjectContext")->AddComponent<ProjectData::ProjectDataService>();
        wallet->Construct(progress, saveLoad, sceneContext);
    }
    // The stored record as the next run would read it.
    SaveLoadService::PlayerProgress NextRun() {
        auto p = Utils::ToDeserialized<PlayerProgress>(Stored());
        EXPECT_TRUE(p.has_value());
        return p.value_or(PlayerProgress{});
    }
};

} // namespace

TEST_F(WalletFixture, InitTakesTheStoredCountsAndLeavesZerosWithoutARecord) {
    wallet->Init();
    EXPECT_EQ(wallet->GetCoins() + wallet->GetNailPullers() + wallet->ExtraNails(), 0);

    PlayerProgress p;
    p.LevelProgress.SetCoinsAmount(11);
    p.LevelProgress.SetPullersAmount(2);
    p.LevelProgress.SetExtraNailsAmount(3);
    progress.SetProgress(p);
    // A second Init replaces the zeros of the first with the counts of the record set in between.
    wallet->Init();
    EXPECT_EQ(wallet->GetCoins(), 11);
    EXPECT_EQ(wallet->GetNailPullers(), 2);
    EXPECT_EQ(wallet->ExtraNails(), 3);
    EXPECT_EQ(store.WriteCount(), 0); // Init only reads
}

TEST_F(WalletFixture, EveryChangeIsStoredAtOnce) {
    progress.SetProgress(PlayerProgress{});
    wallet->Init();
    // The three numbers are the totals after the step, not the amounts changed: adding 1 and then
    // 3 coins gives 4.
    struct Step {
        std::function<void()> change;
        int coins, pullers, nails;
    };
    const std::vector<Step> steps = {
        {[&] { wallet->AddCoins(1); }, 1, 0, 0},         {[&] { wallet->AddCoins(3); }, 4, 0, 0},
        {[&] { wallet->AddExtraNails(3); }, 4, 0, 3},    {[&] { wallet->RemoveCoins(1); }, 3, 0, 3},
        {[&] { wallet->RemoveCoins(1); }, 2, 0, 3},      {[&] { wallet->AddPullers(3); }, 2, 3, 3},
        {[&] { wallet->RemoveExtraNails(1); }, 2, 3, 2}, {[&] { wallet->RemovePuller(1); }, 2, 2, 2},
    };
    int writes = store.WriteCount();
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].change();
        // Exactly one write for each change; a missing write and a doubled one both fail.
        EXPECT_EQ(store.WriteCount(), ++writes);
        const auto next = NextRun().LevelProgress;
        EXPECT_EQ(next.CoinsCollected(), steps[i].coins);
        EXPECT_EQ(next.NailPullers(), steps[i].pullers);
        EXPECT_EQ(next.ExtraNails(), steps[i].nails);
        EXPECT_EQ(wallet->GetCoins(), steps[i].coins);
    }
}

TEST_F(WalletFixture, ChangesBeforeTheRecordIsLoadedAreKeptInMemoryAndReported) {
    // Neither SetProgress nor Init has run, so there is no record to put the coins in. The wallet
    // still counts them, and the warning is the sign that they were not stored.
    wallet->AddCoins(2);
    EXPECT_EQ(wallet->GetCoins(), 2);
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wallet: coins changed before the progress record"));
}
