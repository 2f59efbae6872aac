/*
 * Parses function key paths and expects the whole number to count: f12 lies seven codes past f5,
 * while f0, f13, signs and trailing letters are refused.
 */
#include "engine/input/ControlPath.h"

#include <gtest/gtest.h>

TEST(ControlPath, FunctionKeysAreNamedByTheirWholeNumber) {
    using engine::input::ParseControlPath;
    const auto f5 = ParseControlPath("<Keyboard>/f5");
    ASSERT_TRUE(f5.IsValid());
    EXPECT_EQ(ParseControlPath("<Keyboard>/f12").code - f5.code, 7);
    for (const char* path : {"<Keyboard>/f5x", "<Keyboard>/f13", "<Keyboard>/f0", "<Keyboard>/f-1", "<Keyboard>/f+5"})
        EXPECT_FALSE(ParseControlPath(path).IsValid()) << path;
}
