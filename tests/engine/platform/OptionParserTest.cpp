/*
 * Feeds argument lists to a parser set up like a small game's and checks the outcome, the stored
 * values and the exact error text. MakeParser ties the options to a Parsed, which Parse then fills
 * in. Bad lines are held in a table of arguments and expected messages.
 */
#include "engine/platform/OptionParser.h"

#include <gtest/gtest.h>

#include <limits>

using engine::platform::OptionParser;

namespace {

struct Parsed {
    bool headless = false;
    // Lies outside the accepted range of 0 to 1000000, so a value still at -1 shows that the
    // option was not given.
    int64_t frames = -1;
    uint64_t seed = 0;
    std::string level;
};

// The parser writes into p through references, so p must outlive the returned parser.
OptionParser MakeParser(Parsed& p) {
    OptionParser parser("game", "A game.");
    parser.AddFlag("--headless", "no window", p.headless);
    parser.AddInteger("--frames", "N", "frames to run", 0, 1000000, [&p](int64_t n) { p.frames = n; });
    parser.AddUnsigned("--seed", "N", "random seed", p.seed);
    // The check returns an empty string to accept a value and a message to refuse it; rfind from
    // position 0 tests the start only. The parser puts "--level: " before the message.
    parser.AddText("--level", "NAME", "level to start", p.level, [](const std::string& v) {
        return v.rfind("Level", 0) == 0 ? std::string() : "expected a name like Level01, not '" + v + "'";
    });
    return parser;
}

} // namespace

TEST(OptionParser, ReadsEveryFormOfValue) {
    Parsed p;
    OptionParser parser = MakeParser(p);
    // Mixes the two ways to give a value, as the next word and after "=". The seed is the largest
    // 64-bit value, which a signed number could not hold.
    auto r = parser.Parse({"--headless", "--frames", "120", "--seed=18446744073709551615", "--level", "Level07"});
    ASSERT_EQ(r.outcome, OptionParser::Outcome::Run) << r.error;
    EXPECT_TRUE(p.headless);
    EXPECT_EQ(p.frames, 120);
    EXPECT_EQ(p.seed, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(p.level, "Level07");

    Parsed q;
    OptionParser other = MakeParser(q);
    EXPECT_EQ(other.Parse({}).outcome, OptionParser::Outcome::Run);
    EXPECT_EQ(q.frames, -1); // untouched when not given
    // Help wins over the unknown option after it, which is not reported.
    EXPECT_EQ(other.Parse({"--frames", "5", "--help", "--bogus"}).outcome, OptionParser::Outcome::ShowHelp);
}

TEST(OptionParser, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A word starting with two dashes is not taken as a value, so "--frames --headless" lacks one,
    // while "-1" is taken and fails the range. 1000001 is one past the upper limit.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--"}, "unexpected argument '--'"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "--headless"}, "--frames needs a value (N)"},
        {{"--frames", "12x"}, "--frames needs a whole number from 0 to 1000000, not '12x'"},
        {{"--frames", "-1"}, "--frames needs a whole number from 0 to 1000000, not '-1'"},
        {{"--frames", "1000001"}, "--frames needs a whole number from 0 to 1000000, not '1000001'"},
        {{"--frames="}, "--frames needs a whole number from 0 to 1000000, not ''"},
        {{"--frames", " 5"}, "--frames needs a whole number from 0 to 1000000, not ' 5'"},
        {{"--seed", "99999999999999999999"},
         "--seed needs a whole number from 0 to 18446744073709551615, not "
         "'99999999999999999999'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--level", "../etc"}, "--level: expected a name like Level01, not '../etc'"},
        {{"--level="}, "--level needs a value that is not empty"},
    };
    for (const Case& c : cases) {
        Parsed p;
        // A fresh target and parser for each case keep one case's values out of the next.
        auto r = MakeParser(p).Parse(c.args);
        EXPECT_EQ(r.outcome, OptionParser::Outcome::Error) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(OptionParser, HelpListsEveryOptionWithItsValue) {
    Parsed p;
    const std::string help = MakeParser(p).HelpText();
    for (const char* part : {"Usage: game [options]", "A game.", "--headless", "--frames N", "--seed N", "--level NAME",
                             "level to start", "--help"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}
