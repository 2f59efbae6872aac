/*
 * Turns player records into JSON and back through Utils and checks the exact text, the values read
 * and the problems reported. Most cases start from a default PlayerProgress or from its expected
 * text, NEW_RECORD, change one thing and send it through Read, which lists what it met in a
 * DataErrors. The cases separate three outcomes: a member that falls back to its default, a value
 * moved to the nearest limit, and a text that gives no record. The last test checks a layer mask
 * helper and shares nothing with the rest.
 */
#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using Tamblor::Code::Extensions::Utils;
using Tamblor::Code::Infrastructure::Saving::LevelProgress;
using Tamblor::Code::Infrastructure::Services::SaveLoadService::PlayerProgress;

namespace {

// Member order and number forms count here, since ToJson is compared with this text character by
// character. Other tests edit it in place, so a new or renamed member has to be entered here too.
const std::string NEW_RECORD =
    R"({"PlayerSettings":{"soundVolume":1.0,"musicVolume":1.0,"ambienceVolume":1.0,"sfxVolume":1.0},)"
    R"("LevelProgress":{"_unlockedLevel":-1,"_randomLevelMode":false,"_levelNumber":1,"_lastSavedLevel":2,)"
    R"("_battleNumber":1,"_sessionNumber":0,"_coinsCollected":0,"_nailPullers":0,"_extraNails":0,)"
    R"("_cumulativeMinute":0}})";

// Changes the first match only. A fragment that is not found fails the test but returns the text
// unchanged; EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Demands that the text gives a record, even one with faulty members. On failure the test is
// marked failed and goes on with a default record, so an equality check with defaults may still
// pass after it.
PlayerProgress Read(const std::string& text, engine::assets::DataErrors* problems = nullptr) {
    auto progress = Utils::ToDeserialized<PlayerProgress>(text, problems);
    EXPECT_TRUE(progress.has_value()) << text;
    return progress.value_or(PlayerProgress{});
}

} // namespace

TEST(SaveFormat, NewRecordIsWrittenExactlyAndMembersKeepTheirPlaces) {
    PlayerProgress progress;
    EXPECT_EQ(Utils::ToJson(progress), NEW_RECORD);
    EXPECT_EQ(progress.LevelProgress.LastSavedLevel(), 2);
    EXPECT_EQ(progress.LevelProgress.UnlockedLevel(), -1);

    progress.LevelProgress.SetRandomMode(true);
    // The replaced piece includes both neighbours of the flag, so the comparison also fails if the
    // flag moves to another place.
    EXPECT_EQ(Utils::ToJson(progress),
              Replace(NEW_RECORD, R"("_unlockedLevel":-1,"_randomLevelMode":false,"_levelNumber")",
                      R"("_unlockedLevel":-1,"_randomLevelMode":true,"_levelNumber")"));
}

TEST(SaveFormat, EveryMemberRoundTrips) {
    PlayerProgress progress;
    progress.PlayerSettings = {0.7f, 0.0f, 0.333333f, 1e-7f};
    LevelProgress& level = progress.LevelProgress;
    level.SetLevel(9);
    level.SetRandomMode(true);
    for (int i = 0; i < 4; ++i) level.AddLevel();
    level.SaveLevel(17);
    level.SetBattleNumber(6);
    level.UpdateSesstionNumber();
    level.UpdateSesstionNumber();
    // The largest 32-bit int, to show that the top of the range survives the trip.
    level.SetCoinsAmount(2147483647);
    level.SetPullersAmount(3);
    level.SetExtraNailsAmount(12);
    level.UpdateCumulativeMinute(90061);

    // 0.7f is really about 0.69999999, so a writer that widened it to double before printing would
    // put the long form in the text.
    const std::string text = Utils::ToJson(progress);
    EXPECT_NE(text.find(R"("soundVolume":0.7,)"), std::string::npos) << text; // shortest float form
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(Read(text), progress);
    // Writing the record just read must give the same text, so repeated loading and saving cannot
    // make it drift.
    EXPECT_EQ(Utils::ToJson(Read(text)), text);
}

TEST(SaveFormat, SetLevelNeverLowersTheUnlockedLevel) {
    struct Case {
        std::vector<int> wins;
        int expected;
    };
    // The result is the largest win so far, starting from -1: 6 then 4 stays at 6, and -5 is below
    // the start and changes nothing.
    for (const Case& c : {Case{{}, -1}, Case{{6, 4}, 6}, Case{{4, 6}, 6}, Case{{2, 2}, 2}, Case{{-5}, -1}}) {
        LevelProgress level;
        for (int w : c.wins) level.SetLevel(w);
        EXPECT_EQ(level.UnlockedLevel(), c.expected);
    }
}

TEST(SaveFormat, SaveLevelLogsTheLevel) {
    engine::LogCapture log;
    LevelProgress level;
    level.SaveLevel(5);
    EXPECT_EQ(level.LastSavedLevel(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "SavedLevel 5!"));
}

TEST(SaveFormat, IncompleteOrNewerRecordsReadWithDefaults) {
    // Missing members keep their defaults, unknown ones (a later version) are read past and named, so the
    // caller can keep the text; numbers may take any JSON form.
    engine::assets::DataErrors problems;
    // The unknown object is skipped as a whole, so its inner "a" adds no problem of its own. 3.0
    // and 2e0 are whole numbers and fit int members.
    PlayerProgress p = Read(R"({"LevelProgress":{"_coinsCollected":7,"_newThing":{"a":[1,2]},"_levelNumber":3.0,)"
                            R"("_extraNails":2e0},"PlayerSettings":{"musicVolume":0},"Later":true})",
                            &problems);
    // Must stop the test on failure, because the next lines index into the list. Problems come in
    // the order of the text.
    ASSERT_EQ(problems.Count(), 2u) << problems.Text();
    EXPECT_EQ(problems.All()[0].field, "LevelProgress._newThing");
    EXPECT_EQ(problems.All()[1].field, "Later");
    EXPECT_EQ(p.LevelProgress.CoinsCollected(), 7);
    EXPECT_EQ(p.LevelProgress.LevelNumber(), 3);
    EXPECT_EQ(p.LevelProgress.ExtraNails(), 2);
    EXPECT_EQ(p.LevelProgress.LastSavedLevel(), 2);
    EXPECT_EQ(p.PlayerSettings.musicVolume, 0.0f);
    EXPECT_EQ(p.PlayerSettings.sfxVolume, 1.0f);
    // An empty object is still a record, with each member at its default.
    EXPECT_EQ(Read("{}"), PlayerProgress{});
}

TEST(SaveFormat, MembersOfTheWrongKindKeepTheirDefaultsAndAreReported) {
    struct Case {
        std::string text;
        std::string field;
    };
    // 2.5 is refused although 3.0 is accepted elsewhere. 4294967296 is 2^32, which would wrap to 0
    // in 32 bits; 0 is also the default, so only the reported problem tells the two apart. Both 99
    // and 1 for _lastSavedLevel fall back to 2. 1e300 is a valid double but too large for a float.
    const std::vector<Case> cases = {
        {R"({"LevelProgress":{"_levelNumber":"4"}})", "LevelProgress._levelNumber"},
        {R"({"LevelProgress":{"_levelNumber":2.5}})", "LevelProgress._levelNumber"},
        {R"({"LevelProgress":{"_coinsCollected":4294967296}})", "LevelProgress._coinsCollected"},
        {R"({"LevelProgress":{"_randomLevelMode":1}})", "LevelProgress._randomLevelMode"},
        {R"({"LevelProgress":{"_lastSavedLevel":99}})", "LevelProgress._lastSavedLevel"},
        {R"({"LevelProgress":{"_lastSavedLevel":1}})", "LevelProgress._lastSavedLevel"},
        {R"({"LevelProgress":[1,2]})", "LevelProgress"},
        {R"({"PlayerSettings":{"sfxVolume":null}})", "PlayerSettings.sfxVolume"},
        {R"({"PlayerSettings":{"sfxVolume":1e300}})", "PlayerSettings.sfxVolume"},
    };
    for (const Case& c : cases) {
        engine::assets::DataErrors problems;
        EXPECT_EQ(Read(c.text, &problems), PlayerProgress{}) << c.text;
        ASSERT_EQ(problems.Count(), 1u) << c.text << problems.Text();
        EXPECT_EQ(problems.All()[0].field, c.field) << problems.Text();
    }
}

TEST(SaveFormat, ValuesOutOfTheirSenseAreCorrectedAndNamed) {
    // The member carries its section name because problems are reported that way; stored is the
    // raw JSON put in its place.
    struct Case {
        std::string member, stored;
        std::string written; // the member as the corrected record writes it
    };
    // Values go to the nearest limit and not to the default: -0.5 for musicVolume becomes 0.0
    // while its default is 1.0.
    const std::vector<Case> cases = {
        {"LevelProgress._coinsCollected", "-5", "0"},      {"LevelProgress._nailPullers", "-1", "0"},
        {"LevelProgress._extraNails", "-2147483648", "0"}, {"LevelProgress._cumulativeMinute", "-3", "0"},
        {"LevelProgress._levelNumber", "0", "1"},          {"LevelProgress._unlockedLevel", "-7", "-1"},
        {"PlayerSettings.musicVolume", "-0.5", "0.0"},     {"PlayerSettings.sfxVolume", "250", "1.0"},
    };
    for (const Case& c : cases) {
        const std::string member = c.member.substr(c.member.find('.') + 1);
        std::string text = NEW_RECORD;
        // The 3 covers two quotes and the colon: for the 12 letters of _nailPullers the value
        // starts 15 characters after the opening quote.
        const size_t at = text.find("\"" + member + "\":") + member.size() + 3;
        // The value ends at a comma, or at a brace for the last member of a section, such as
        // sfxVolume.
        text.replace(at, text.find_first_of(",}", at) - at, c.stored);
        engine::assets::DataErrors problems;
        const std::string written = Utils::ToJson(Read(text, &problems));
        ASSERT_EQ(problems.Count(), 1u) << text << problems.Text();
        EXPECT_EQ(problems.All()[0].field, c.member);
        EXPECT_NE(written.find("\"" + member + "\":" + c.written), std::string::npos) << written;
    }
    // In range stays as it is.
    engine::assets::DataErrors none;
    Read(Replace(NEW_RECORD, "\"musicVolume\":1.0", "\"musicVolume\":0.0"), &none);
    EXPECT_TRUE(none.Empty()) << none.Text();
}

TEST(SaveFormat, TextThatIsNoRecordReadsAsNone) {
    // The brackets are balanced, so the depth alone is the reason to refuse this text.
    const std::string deep =
        std::string(Utils::MAX_RECORD_DEPTH + 1, '[') + std::string(Utils::MAX_RECORD_DEPTH + 1, ']');
    // Well-formed JSON whose unknown member would otherwise be read past; only its length rules it
    // out.
    const std::string huge = R"({"PlayerSettings":{},"pad":")" + std::string(Utils::MAX_RECORD_BYTES, 'x') + "\"}";
    for (const std::string& text :
         {NEW_RECORD.substr(0, NEW_RECORD.size() / 2), NEW_RECORD.substr(0, NEW_RECORD.size() - 1),
          std::string("not json"), std::string(""), std::string("[]"), std::string("42"), std::string("null"),
          "{\"a\":" + deep + "}", huge, std::string("{}}"), std::string("\xff\xfe{"), NEW_RECORD + "x"})
        EXPECT_FALSE(Utils::ToDeserialized<PlayerProgress>(text).has_value()) << text.substr(0, 80);
}

TEST(SaveFormat, NonFiniteVolumesAreNeverWrittenAsBrokenJson) {
    PlayerProgress progress;
    // JSON has no form for NaN or infinity, so both are written as null. Reading null reports the
    // member and gives the default 1.0, hence two problems and a record equal to a new one.
    progress.PlayerSettings.musicVolume = std::numeric_limits<float>::quiet_NaN();
    progress.PlayerSettings.sfxVolume = std::numeric_limits<float>::infinity();
    const std::string text = Utils::ToJson(progress);
    EXPECT_NE(text.find(R"("musicVolume":null)"), std::string::npos) << text;
    engine::assets::DataErrors problems;
    EXPECT_EQ(Read(text, &problems), PlayerProgress{});
    EXPECT_EQ(problems.Count(), 2u);
}

TEST(Utils, LayerMaskTest) {
    struct Case {
        int32_t mask;
        int layer;
        bool expected;
    };
    // Bit 31 is set in both -1 and 0x80000000, yet layer 31 answers false, as do 32 and -1, which
    // lie outside the mask.
    for (auto c : {Case{1, 0, true}, Case{0b100, 2, true}, Case{0b100, 1, false}, Case{-1, 30, true},
                   Case{-1, 31, false}, Case{static_cast<int32_t>(0x80000000u), 31, false}, Case{-1, 32, false},
                   Case{-1, -1, false}, Case{0, 5, false}})
        EXPECT_EQ(Utils::IsLayerMaskHasLayer(c.mask, c.layer), c.expected) << c.mask << " " << c.layer;
}
