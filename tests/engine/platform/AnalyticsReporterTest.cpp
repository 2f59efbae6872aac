/*
 * Checks that analytics events reach disk as one JSON object per line, and what happens when the
 * file cannot be opened or has grown too large. Each test points a reporter at a temporary folder
 * with a manual clock, reports events and reads the result back, often while the reporter is still
 * open.
 */
#include "engine/core/Log.h"
#include "engine/platform/JsonLinesAnalyticsReporter.h"
#include "engine/platform/ManualUtcClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine::platform;

namespace {
// A line that is not valid JSON makes parse throw and fails the test; a file that cannot be opened
// gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& p) {
    std::vector<nlohmann::json> out;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}
} // namespace

TEST(JsonLinesAnalyticsReporter, WritesOneFlushedObjectPerEventAndAppendsAcrossRuns) {
    testing_support::TempFolder folder;
    const auto file = folder.Path() / "reports" / "analytics.jsonl";
    ManualUtcClock clock(std::chrono::sys_days{std::chrono::year{2026} / 3 / 3} + std::chrono::hours{7});
    {
        JsonLinesAnalyticsReporter reporter(file, clock);
        reporter.ReportEvent("start_game", {{"ram", "8192"}, {"session_number", "2"}});
        // Read while the reporter is still open: each line is on disk already.
        auto lines = ReadLines(file);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["event"], "start_game");
        EXPECT_EQ(lines[0]["time"], "2026-03-03T07:00:00Z");
        EXPECT_EQ(lines[0]["parameters"]["ram"], "8192");
        EXPECT_EQ(lines[0]["parameters"]["session_number"], "2");
    }
    JsonLinesAnalyticsReporter next(file, clock);
    // The newline in the name has to be escaped, or one event would spread over two lines. The
    // bytes \xff\xfe are not valid UTF-8, which the JSON library refuses to serialise by default,
    // so a drop count of 0 shows that they were handled.
    next.ReportEvent("quote \"and\" newline\n", {{"bad utf8", "\xff\xfe"}, {"empty", ""}});
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "quote \"and\" newline\n");
    EXPECT_EQ(lines[1]["parameters"]["empty"], "");
    EXPECT_EQ(next.DroppedCount(), 0);
}

TEST(JsonLinesAnalyticsReporter, UnwritableFileIsReportedOnceAndEventsAreDropped) {
    testing_support::TempFolder folder;
    ManualUtcClock clock;
    JsonLinesAnalyticsReporter reporter(folder.Path(), clock); // a folder cannot be opened as a file
    // The capture starts after the reporter is built, so the single error comes from the first
    // event. The second is counted as dropped without another message.
    engine::LogCapture log;
    reporter.ReportEvent("a", {});
    reporter.ReportEvent("b", {});
    EXPECT_EQ(reporter.DroppedCount(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, folder.Path().string()), 1u);
}

TEST(JsonLinesAnalyticsReporter, FullFileIsMovedAsideWhenOpened) {
    testing_support::TempFolder folder;
    const auto file = folder.Path() / "analytics.jsonl";
    {
        std::ofstream big(file);
        big << std::string(JsonLinesAnalyticsReporter::MAX_FILE_BYTES + 1, 'x');
    }
    ManualUtcClock clock;
    JsonLinesAnalyticsReporter reporter(file, clock);
    reporter.ReportEvent("a", {});
    EXPECT_EQ(ReadLines(file).size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".1"), JsonLinesAnalyticsReporter::MAX_FILE_BYTES + 1);
}
