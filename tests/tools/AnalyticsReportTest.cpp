// The designer's report tool, run on a small log: the figures per level and a PNG.
#include "support/TempFolder.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The tool is found relative to the content folder, so the test doesn't depend on the working
// directory.
const std::string TOOL = TAMBLOR_CONTENT_DIR "/../tools/analytics/analytics_report.py";

// Makes one log line, newline included. `more` is spliced in right after the scene name, so it
// must be empty or start with a comma; nothing is escaped.
std::string Event(const std::string& name, const std::string& scene, const std::string& more) {
    return R"({"event":")" + name + R"(","time":"2026-03-03T07:05:09Z","parameters":{"SceneName":")" + scene + "\"" +
           more + "}}\n";
}

// Splits on runs of whitespace, so the checks don't depend on how the columns are padded.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The printed row of the level, split into its cells.
std::vector<std::string> Row(const std::string& output, const std::string& level) {
    std::istringstream lines(output);
    // The space after the name keeps "Level01" from matching a longer name such as "Level010". The
    // first matching line wins, and no match gives an empty row.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(level + " ", 0) == 0) return Words(line);
    return {};
}

} // namespace

// One log covers both levels, a scene without level events and a broken line; a second log then
// has no level events at all.
TEST(AnalyticsReport, CountsAttemptsWinsSkipsAndLossesPerLevelAndDrawsThem) {
    testing_support::TempFolder folder;
    const auto log = folder.Path() / "analytics.jsonl";
    const auto png = folder.Path() / "report.png";
    {
        // The inner block closes the stream, so the whole log is on disk before the tool reads it.
        std::ofstream out(log);
        out << Event("start_game", "BootstrapScene", R"(,"ram":"8192")");
        for (int i = 0; i < 4; ++i) out << Event("level_start", "Level01", "");
        out << Event("level_failed", "Level01", R"(,"killed_by":"HeavyTool","execution_time":"0:12")");
        out << Event("level_failed", "Level01", R"(,"killed_by":"HeavyTool","execution_time":"0:30")");
        out << Event("level_failed", "Level01", R"(,"killed_by":"Enemy","execution_time":"0:05")");
        out << Event("level_completed", "Level01", R"(,"execution_time":"1:30","used_skip":"False")");
        // The tenth line of the log: one start_game, four starts, three losses and one win come
        // before it. Adding or removing an event above changes the number expected in the message
        // below.
        out << "{\"event\": broken\n";
        out << Event("level_start", "Level02", "");
        out << Event("level_start", "Level02", "");
        out << Event("level_failed", "Level02", R"(,"killed_by":"Falling","execution_time":"0:03")");
        // If this skip's 0:09 counted, the median of 0:09, 0:40 and 1:00 would be 0:40 instead of
        // 0:50.
        out << Event("level_completed", "Level02", R"(,"execution_time":"0:09","used_skip":"True")");
        out << Event("level_completed", "Level02", R"(,"execution_time":"0:40","used_skip":"False")");
        out << Event("level_completed", "Level02", R"(,"execution_time":"1:00","used_skip":"False")");
    }
    // Paths are quoted for the shell. `RunCommand` merges stderr into the output, so warnings and
    // the table are searched in the same text.
    const auto run =
        testing_support::RunCommand("/usr/bin/python3 '" + TOOL + "' '" + log.string() + "' -o '" + png.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // level attempts wins skips lost:HeavyTool lost:Enemy lost:Falling median
    EXPECT_EQ(Row(run.output, "Level01"), (std::vector<std::string>{"Level01", "4", "1", "0", "2", "1", "0", "1:30"}));
    // Attempts come from the two level_start events, although three completions and one loss
    // follow them. The three completions split into two wins and one skip.
    EXPECT_EQ(Row(run.output, "Level02"), (std::vector<std::string>{"Level02", "2", "2", "1", "0", "0", "1", "0:50"}))
        << "the median of 0:40 and 1:00; the skip's time does not count";
    EXPECT_TRUE(Row(run.output, "BootstrapScene").empty());
    EXPECT_NE(run.output.find("analytics.jsonl:10: not JSON"), std::string::npos) << "the broken line is named";
    std::ifstream picture(png, std::ios::binary);
    // Zeroed, so a picture that is missing or too short fails the comparison instead of reading
    // leftover bytes.
    char signature[8] = {};
    picture.read(signature, 8);
    // Both lengths are given because the array has no terminator.
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    // The temporary stream closes at the end of this statement, before the tool runs.
    std::ofstream(folder.Path() / "empty.jsonl") << Event("start_game", "BootstrapScene", "");
    const auto empty =
        testing_support::RunCommand("/usr/bin/python3 '" + TOOL + "' '" + (folder.Path() / "empty.jsonl").string() +
                                    "' -o '" + (folder.Path() / "none.png").string() + "'");
    // A log without level events must end in exit code 1 and a message, not an empty report.
    EXPECT_EQ(empty.exitCode, 1) << empty.output;
    EXPECT_NE(empty.output.find("no level events"), std::string::npos) << empty.output;
}
