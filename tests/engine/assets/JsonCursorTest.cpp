// The number and path rules every reader shares, at their edges.
#include "engine/assets/JsonCursor.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using engine::assets::DataErrors;
using engine::assets::JsonCursor;

namespace {

// Parses the text into a local value and reads it as the field "n" of "f.json". The errors go to
// the caller's list, so the test can look at them after the value is gone.
std::optional<int64_t> Whole(const std::string& text, int64_t min, int64_t max, DataErrors& errors) {
    const auto value = nlohmann::json::parse(text);
    return JsonCursor(value, "f.json", errors, "n").AsWholeNumber(min, max);
}

} // namespace

TEST(JsonCursor, WholeNumbersInEveryFormWithinTheirRangeAndNothingElse) {
    constexpr int64_t LO = std::numeric_limits<int64_t>::min(), HI = std::numeric_limits<int64_t>::max();
    struct Case {
        std::string text;
        int64_t min, max;
        std::optional<int64_t> expected;
    };
    // "3.0" and "3e0" parse as floating point but hold a whole value, so they count.
    // 18446744073709551615 is 2^64-1 and fits only an unsigned integer; turned into int64_t
    // unchecked it would become -1 and pass the LO..HI range. -2^63 is exact as a double, so the
    // low end is accepted in that form too.
    const Case cases[] = {
        {"3", 0, 10, 3},
        {"3.0", 0, 10, 3},
        {"3e0", 0, 10, 3},
        {"-0.0", 0, 10, 0},
        {"2.5", 0, 10, std::nullopt},
        {"11", 0, 10, std::nullopt},
        {"-1", 0, 10, std::nullopt},
        {"18446744073709551615", LO, HI, std::nullopt},
        {"9223372036854775807", LO, HI, HI},
        {"9.223372036854775807e18", LO, HI, std::nullopt}, // rounds to 2^63, one past the range
        {"-9.223372036854775808e18", LO, HI, LO},
        {"1e300", LO, HI, std::nullopt},
        {"\"3\"", 0, 10, std::nullopt},
        {"true", 0, 10, std::nullopt},
        {"null", 0, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh list per case, so that Empty() speaks for this text alone.
        DataErrors errors;
        EXPECT_EQ(Whole(c.text, c.min, c.max, errors), c.expected) << c.text;
        EXPECT_EQ(errors.Empty(), c.expected.has_value()) << c.text;
        if (!errors.Empty()) {
            EXPECT_EQ(errors.All()[0].file, "f.json");
            EXPECT_EQ(errors.All()[0].field, "n");
        }
    }
}

TEST(JsonCursor, PathsStayInsideTheirFolder) {
    // Two dots matter only as a whole path segment, so "a..b" is an ordinary name.
    for (const char* good : {"a.wav", "sub/a.wav", "Windows/Win", "a..b"}) {
        DataErrors errors;
        const nlohmann::json v = good;
        EXPECT_EQ(JsonCursor(v, "f", errors).AsRelativePath(), std::optional<std::string>(good)) << good;
    }
    // "sub/.." is refused although it would not leave the folder.
    for (const char* bad : {"", "../a", "a/../../b", "/etc/passwd", "a\\b", "C:x", "..", "sub/.."}) {
        DataErrors errors;
        const nlohmann::json v = bad;
        EXPECT_FALSE(JsonCursor(v, "f", errors).AsRelativePath()) << bad;
        EXPECT_FALSE(errors.Empty()) << bad;
    }
}
