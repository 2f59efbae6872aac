/*
 * Checks two strict text-to-number parsers against one table, so that each text shows where the
 * signed, ranged one and the unsigned one agree and where they part.
 */
#include "engine/assets/TextNumbers.h"

#include <gtest/gtest.h>

#include <limits>

using engine::assets::ParseUnsigned;
using engine::assets::ParseWholeNumber;

TEST(TextNumbers, OnlyTheWholeTextAsADecimalNumberInRangeIsANumber) {
    struct Case {
        const char* text;
        std::optional<int64_t> whole; // in [-10, 10]
        std::optional<uint64_t> unsignedValue;
    };
    // "-0" is zero for the signed parser, but the unsigned one takes no minus sign. "010" is ten,
    // not octal eight. "11" lies outside the signed range of -10 to 10 alone.
    const Case cases[] = {
        {"7", 7, 7u},
        {"-3", -3, std::nullopt},
        {"0", 0, 0u},
        {"-0", 0, std::nullopt},
        {"010", 10, 10u},
        {"11", std::nullopt, 11u},
        {"", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"5x", std::nullopt, std::nullopt},
        {"0x5", std::nullopt, std::nullopt},
        {"2.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"18446744073709551616", std::nullopt, std::nullopt}, // one past the largest uint64_t
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseWholeNumber(c.text, -10, 10), c.whole);
        EXPECT_EQ(ParseUnsigned(c.text), c.unsignedValue);
    }
    EXPECT_EQ(ParseUnsigned("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    // The digits without their sign are one more than INT64_MAX, so a parser that negated at the
    // end would overflow.
    EXPECT_EQ(ParseWholeNumber("-9223372036854775808", INT64_MIN, INT64_MAX), INT64_MIN);
}
