/*
 * Runs JSON text through the static data reader and checks what comes out: parsed values, defaults
 * for what is absent or unusable, and the errors raised. Two tests look at the records alone, and
 * the rest go through a provider, which holds the parsed record after its Load. The service sits
 * on top of a provider, and its own Load must run before its lookups by window or level mean
 * anything. A LogCapture, where one is used, has to exist before the call whose messages it
 * checks.
 */
#include "Code/Infrastructure/Services/AssetProvider/AssetProvider.h"
#include "Code/Infrastructure/Services/StaticData/StaticDataService.h"
#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"

#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Tamblor::Code::Infrastructure;
using Data::SceneID;
using Data::WindowID;
using engine::LogLevel;

namespace {

// Serves an asset read from text, as the provider would from the content folder.
class TextAssetProvider final : public Services::AssetProvider::IAssetProvider {
public:
    // Only stores the text. Parsing waits for Load, so GetGameStaticData returns null until then,
    // like the real provider in the missing-asset test.
    explicit TextAssetProvider(std::string text) : _text(std::move(text)) {}
    // Read returns a record even when it meets errors, so after this call _data is set whatever
    // the text holds. Faults collect in errors and are not logged from here.
    void Load() override { _data = StaticData::GameStaticDataReader::Read(_text, "test.json", errors); }
    engine::assets::DataErrors errors;
    StaticData::GameStaticData* GetGameStaticData() override { return _data ? &*_data : nullptr; }

private:
    std::string _text;
    std::optional<StaticData::GameStaticData> _data;
};

} // namespace

TEST(StaticData, ShippedAssetLoadsCleanAndListsEveryWindowOnce) {
    engine::LogCapture log;
    engine::assets::ContentRoot content(TAMBLOR_CONTENT_DIR);
    Services::AssetProvider::AssetProvider provider(content);
    Services::StaticData::StaticDataService service(provider);
    EXPECT_EQ(service.Data(), nullptr);
    ASSERT_TRUE(service.Load());
    // gtest evaluates the streamed part only on failure, so front() is not reached while the log
    // is empty.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    // Walks the enum by number, which needs WindowID values that run from 0 without gaps. Together
    // with the size check after the loop this proves one entry per window and no extras.
    for (size_t i = 0; i < Data::MemberCount<WindowID>(); ++i) {
        const auto* config = service.GetWindow(static_cast<WindowID>(i));
        ASSERT_NE(config, nullptr) << i;
        EXPECT_FALSE(config->Window.empty());
    }
    EXPECT_EQ(service.Data()->Windows().size(), Data::MemberCount<WindowID>());
    // The game has twenty levels; random levels start after the last one.
    EXPECT_EQ(service.GetBalanceStaticData().TotalLevelsNumber() + 1, static_cast<int>(SceneID::Level20));
    EXPECT_FALSE(service.GetPlayerStaticData().PlayerTemplate().empty());
    EXPECT_GT(service.GetPlayerStaticData().PlayerMovementSpeed(), 0.0f);
}

TEST(StaticData, NewRecordsHoldTheirDefaults) {
    const StaticData::GameStaticData data;
    const auto& b = data.BalanceStaticData();
    // Compared as one list so that a failure prints all values together. Order is what matches a
    // getter to its number: the 40 in fourth place belongs to RotatorRaycastPadding.
    EXPECT_EQ((std::vector<int>{b.MaxNailsPerLevel(), b.TotalLevelsNumber(), b.LevelsPerPage(),
                                b.RotatorRaycastPadding(), b.LevelRewardAmount(), b.NailCost(), b.NailPurchaseAmount(),
                                b.RemoveNailCost(), b.PullerPurchaseAmount(), b.LevelBattleNumberToSkip()}),
              (std::vector<int>{3, 4, 4, 40, 3, 1, 3, 1, 3, 5}));
    const auto& e = data.EnemyStaticData();
    EXPECT_EQ((std::vector<float>{e.EnemySpeed(), e.EnemySmoothTime(), e.EdgeWaitingDelay(), e.AttackRadius(),
                                  e.AttackDelay(), e.AttackCooldown()}),
              (std::vector<float>{3.0f, 0.05f, 1.0f, 0.75f, 0.25f, 1.0f}));
    const auto& m = data.MapRotatorStaticData();
    EXPECT_EQ(m.RotateTime(), 0.15f);
    EXPECT_EQ(m.RotateStep(), 5);
    EXPECT_EQ(m.FinalizedRotationDuration(), 0.8f);
    EXPECT_EQ(m.VelocityCalcTimePeriod(), 0.1f);
    EXPECT_EQ(data.PlayerStaticData(), StaticData::PlayerStaticData{});
    EXPECT_EQ(data.PlayerStaticData().JumpStrength(), 0.0f);
    EXPECT_EQ(data.MaxConcreteLumpCount(), 50);
    EXPECT_TRUE(data.Windows().empty());
    EXPECT_TRUE(data.TutorialWindows().empty());
}

TEST(StaticData, UnusableContentIsNamedByFileAndFieldAndKeepsDefaults) {
    struct Case {
        std::string text, error;
    };
    // Each text holds a single fault. The expected path spells out nesting with dots and array
    // positions with brackets from 0, so a bad ID in the first window is _windows[0].ID.
    const std::vector<Case> cases = {
        {R"({"_balanceStaticData":{"_nailCost":"free"}})", "test.json: _balanceStaticData._nailCost: expected integer"},
        {R"({"_mapRotatorStaticData":{"_rotateTime":null}})",
         "test.json: _mapRotatorStaticData._rotateTime: expected number"},
        {R"({"_enemyStaticData":[]})", "test.json: _enemyStaticData: expected object"},
        {R"({"_windows":[{"ID":"Shop","Window":"Windows/Shop"}]})",
         "test.json: _windows[0].ID: expected a member name"},
        {R"({"_windows":[{"Window":"Windows/Win"}]})", "test.json: _windows[0].ID: missing"},
        {R"({"_tutorialWindows":[3]})", "test.json: _tutorialWindows[0]: expected object"},
        {R"({"_windows":{}})", "test.json: _windows: expected array"},
        {R"({"_windows":[)", "test.json: not valid JSON"},
        {R"(not json)", "test.json: not valid JSON"},
        {R"([1, 2])", "test.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        engine::assets::DataErrors errors;
        const auto data = StaticData::GameStaticDataReader::Read(c.text, "test.json", errors);
        ASSERT_EQ(errors.Count(), 1u) << c.text << errors.Text();
        // rfind with position 0 can match only at the start, so this is a prefix test and the
        // reader may add detail after the expected words.
        EXPECT_EQ(errors.All()[0].ToString().rfind(c.error, 0), 0u) << errors.Text();
        // A bad value leaves its field at the default: with _nailCost given as "free" the balance
        // record still equals a new one. A window entry with a bad or missing ID is dropped, so
        // the list stays empty.
        EXPECT_EQ(data.BalanceStaticData(), StaticData::BalanceStaticData{});
        EXPECT_EQ(data.MapRotatorStaticData(), StaticData::MapRotatorStaticData{});
        EXPECT_TRUE(data.Windows().empty());
    }
}

TEST(StaticData, MissingAssetIsReportedAndTheGameKeepsDefaults) {
    testing_support::TempFolder folder;
    engine::LogCapture log;
    engine::assets::ContentRoot content(folder.Path());
    Services::AssetProvider::AssetProvider provider(content);
    EXPECT_EQ(provider.GetGameStaticData(), nullptr);
    provider.Load();
    ASSERT_NE(provider.GetGameStaticData(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameStaticData.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "every static value takes its default"));
    EXPECT_EQ(provider.GetGameStaticData()->BalanceStaticData(), StaticData::BalanceStaticData{});
}

TEST(StaticData, DuplicateKeysAreReportedAndTheFirstEntryWins) {
    TextAssetProvider provider(
        R"({"_windows":[{"ID":"Win","Window":"A"},{"ID":"Win","Window":"B"},{"ID":"Lose","Window":"C"}],)"
        R"("_tutorialWindows":[{"sceneID":"Level02","Window":"T1"},{"sceneID":"Level02","Window":"T2"}]})");
    Services::StaticData::StaticDataService service(provider);
    engine::LogCapture log;
    // A duplicate makes Load return false, yet the lookups below still work on the entries that
    // were kept.
    EXPECT_FALSE(service.Load());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_windows[1]: window Win is listed twice"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_tutorialWindows[1]: level Level02 is listed twice"));
    EXPECT_EQ(service.GetWindow(WindowID::Win)->Window, "A");
    EXPECT_EQ(service.GetWindow(WindowID::Lose)->Window, "C"); // entries after the duplicate still count
    EXPECT_EQ(service.GetWindow(WindowID::Pause), nullptr);
    StaticData::TutorialWindowConfig config;
    EXPECT_TRUE(service.TryGetTutorial(SceneID::Level02, config));
    EXPECT_EQ(config.Window, "T1");
}

TEST(StaticData, TutorialLookupBalanceChangesAndLastCompletedLevel) {
    TextAssetProvider provider(R"({"_tutorialWindows":[{"sceneID":"Level01","Window":"Cards/One"}],)"
                               R"("_balanceStaticData":{"_rotatorRaycastPadding":25,"_nailCost":2}})");
    Services::StaticData::StaticDataService service(provider);
    ASSERT_TRUE(service.Load());

    // Starts with stale contents to show that a failed lookup resets the out parameter to a
    // default config instead of leaving it alone.
    StaticData::TutorialWindowConfig config{SceneID::Level05, "stale"};
    EXPECT_FALSE(service.TryGetTutorial(SceneID::Level03, config));
    EXPECT_EQ(config, StaticData::TutorialWindowConfig{});
    EXPECT_EQ(config.sceneID, SceneID::BootstrapScene);
    EXPECT_TRUE(service.TryGetTutorial(SceneID::Level01, config));
    EXPECT_EQ(config, (StaticData::TutorialWindowConfig{SceneID::Level01, "Cards/One"}));

    // The settings change the padding on the record the service hands out, then give it back.
    auto& balance = service.GetBalanceStaticData();
    balance.SetRaycast(60);
    service.SetNewBalanceData(balance);
    EXPECT_EQ(service.Data()->BalanceStaticData().RotatorRaycastPadding(), 60);
    // The file set the padding to 25 and the nail cost to 2. Only the padding moves to 60; the
    // nail cost keeps the file's value and the nail limit, absent from the file, its default of 3.
    EXPECT_EQ(service.Data()->BalanceStaticData().NailCost(), 2);
    EXPECT_EQ(service.Data()->BalanceStaticData().MaxNailsPerLevel(), 3);

    EXPECT_FALSE(service.LastCompleteLevel().has_value());
    service.SetLastCompleteLevel(SceneID::Level04);
    EXPECT_EQ(service.LastCompleteLevel(), SceneID::Level04);
}
