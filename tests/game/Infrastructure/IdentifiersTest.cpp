/*
 * Pins the numbers and text names of the identifier enums and the rules that link level numbers to
 * scenes. Tables list the members of an enum with value and name, and one template checks a table
 * in both directions. Other tests cover rejected text, values outside the members, and the choice
 * of the next level with a seeded random source. The level tests rely on the scene values fixed by
 * the first table.
 */
#include "Code/Infrastructure/Data/CharacterAnimationName.h"
#include "Code/Infrastructure/Data/CollectableAnimationName.h"
#include "Code/Infrastructure/Data/CollectableID.h"
#include "Code/Infrastructure/Data/Constants.h"
#include "Code/Infrastructure/Data/DeathReason.h"
#include "Code/Infrastructure/Data/LevelNumbering.h"
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Data/TutorialState.h"
#include "Code/Infrastructure/Data/WindowID.h"

#include <gtest/gtest.h>

#include <set>

using namespace Tamblor::Code::Infrastructure::Data;

namespace {

// Every member of E goes to text and back to itself, and the text is the listed name.
template <class E> void ExpectRoundTrip(std::initializer_list<std::pair<int, const char*>> listed) {
    // Comparing the counts first catches a member that was added without a row, which the loop
    // below would not notice.
    ASSERT_EQ(MemberCount<E>(), listed.size());
    for (auto [value, name] : listed) {
        // Starting from the number pins the numeric value too, so reordering the members fails
        // even if the names stay the same.
        const E e = static_cast<E>(value);
        EXPECT_EQ(ToText(e), name);
        // Must stop here on failure, since the next line dereferences the optional.
        ASSERT_TRUE(FromText<E>(name).has_value()) << name;
        EXPECT_EQ(*FromText<E>(name), e) << name;
    }
}

} // namespace

TEST(Identifiers, MemberNamesAreTheTextsWithTheirCase) {
    // Two scenes come before Level01, so a level's value is its number plus one: Level19 is 20.
    ExpectRoundTrip<SceneID>({{0, "BootstrapScene"}, {1, "MainMenuScene"}, {2, "Level01"},  {3, "Level02"},
                              {4, "Level03"},        {5, "Level04"},       {6, "Level05"},  {7, "Level06"},
                              {8, "Level07"},        {9, "Level08"},       {10, "Level09"}, {11, "Level10"},
                              {12, "Level11"},       {13, "Level12"},      {14, "Level13"}, {15, "Level14"},
                              {16, "Level15"},       {17, "Level16"},      {18, "Level17"}, {19, "Level18"},
                              {20, "Level19"},       {21, "Level20"}});
    ExpectRoundTrip<WindowID>({{0, "UiRoot"},
                               {1, "MainMenu"},
                               {2, "Settings"},
                               {3, "Win"},
                               {4, "Lose"},
                               {5, "SelectLevel"},
                               {6, "About"},
                               {7, "Comics"},
                               {8, "Pause"},
                               {9, "Tutorial"},
                               {10, "FinalComics"},
                               {11, "PurchaseNails"},
                               {12, "PurchasePullers"}});
    ExpectRoundTrip<CharacterAnimationName>({{0, "Idle"},
                                             {1, "Run"},
                                             {2, "Jump"},
                                             {3, "Die"},
                                             {4, "Slide"},
                                             {5, "Roll"},
                                             {6, "Landing"},
                                             {7, "Fall"},
                                             {8, "Concrete"},
                                             {9, "Attack"},
                                             {10, "Push"},
                                             {11, "Nail"}});
    ExpectRoundTrip<DeathReason>({{0, "HeavyTool"}, {1, "Enemy"}, {2, "Falling"}});
    ExpectRoundTrip<CollectableID>({{0, "Star"}, {1, "Coin"}});
    ExpectRoundTrip<CollectableAnimationName>({{0, "Idle"}});
    ExpectRoundTrip<TutorialState>({{0, "Started"}, {1, "Step1"}, {2, "Step2"}, {3, "Step3"}, {4, "Finished"}});
    EXPECT_EQ(Constants::GAME_SCENE_NAME, "GameLevel");
}

TEST(Identifiers, TextThatIsNoMemberIsRejectedAndValuesOutsideTheMembersPrintAsNumbers) {
    // "2" is refused although it is Level01's value: numbers are printed for unknown values but
    // not read back.
    for (const char* text : {"level01", "LEVEL01", "Level21", "Level1", "", " Level01", "2", "Idle "})
        EXPECT_FALSE(FromText<SceneID>(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(FromText<CharacterAnimationName>("idle").has_value());
    EXPECT_EQ(ToText(static_cast<SceneID>(22)), "22");
    EXPECT_EQ(ToText(static_cast<SceneID>(-1)), "-1");
    EXPECT_EQ(ToText(static_cast<CharacterAnimationName>(200)), "200"); // 8-bit values are numbers, not chars
    EXPECT_FALSE(IsDefined(static_cast<WindowID>(13)));
}

TEST(LevelNumbering, SceneValuesDisplayedNumbersAndLevelsStayApart) {
    struct Case {
        int level;
        SceneID scene;
    };
    for (auto c : {Case{1, SceneID::Level01}, Case{2, SceneID::Level02}, Case{20, SceneID::Level20}}) {
        EXPECT_EQ(LevelNumbering::SceneOfLevel(c.level), c.scene);
        EXPECT_EQ(LevelNumbering::DisplayedNumber(c.scene), c.level);
        EXPECT_TRUE(LevelNumbering::IsLevel(c.scene));
    }
    EXPECT_EQ(ToText(*LevelNumbering::SceneOfLevel(20)), "Level20");
    EXPECT_EQ(static_cast<int>(SceneID::Level20), 21);
    // Adding one to 0 or -1 would give 1 and 0, the menu and bootstrap scenes, so the range has to
    // be checked on the level number and not on the resulting scene value.
    for (int n : {0, 21, -1}) EXPECT_FALSE(LevelNumbering::SceneOfLevel(n).has_value()) << n;
    EXPECT_FALSE(LevelNumbering::IsLevel(SceneID::BootstrapScene));
    EXPECT_FALSE(LevelNumbering::IsLevel(SceneID::MainMenuScene));
}

TEST(LevelNumbering, ContinuingPastTheLastLevelOrInRandomModeDrawsFromLevel02ToLevel19) {
    engine::Random random(7);
    EXPECT_EQ(LevelNumbering::NextLevel(SceneID::Level01, false, random), SceneID::Level02);
    // Outside random mode Level20 is still reached in sequence, although it is left out of the
    // draw.
    EXPECT_EQ(LevelNumbering::NextLevel(SceneID::Level19, false, random), SceneID::Level20);

    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i) {
        for (bool randomMode : {false, true}) {
            // The two cases that draw: past the last level with random mode off, and from an
            // ordinary level with it on.
            const SceneID from = randomMode ? SceneID::Level05 : SceneID::Level20;
            const int next = static_cast<int>(LevelNumbering::NextLevel(from, randomMode, random));
            // Scene values 3 to 20 are Level02 to Level19, which leaves out Level01 (2) and
            // Level20 (21).
            ASSERT_GE(next, 3);
            ASSERT_LE(next, 20);
            drawn.insert(next);
        }
    }
    // Inclusive range: 20 - 3 + 1 = 18. With 4000 draws, about 222 fall on each value if they are
    // even, so a missing one points to a wrong bound.
    EXPECT_EQ(drawn.size(), 18u); // every level from 3 to 20, both ends included
}
