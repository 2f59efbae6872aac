/*
 * Parses text as a number and accepts it only if the entire text was used and the value fits.
 */
#include "engine/assets/TextNumbers.h"

#include <charconv>
#include <system_error>

namespace engine::assets {
namespace {

template <class T> std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: for "12a" it yields 12 with ptr at
    // 'a', which the end test rejects. Overflow shows up in ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t min, int64_t max) {
    auto value = ParseWhole<int64_t>(text);
    if (!value || *value < min || *value > max) return std::nullopt;
    return value;
}

std::optional<uint64_t> ParseUnsigned(std::string_view text) {
    // from_chars takes "-0" for an unsigned type; a '-' is never part of one.
    if (!text.empty() && text.front() == '-') return std::nullopt;
    return ParseWhole<uint64_t>(text);
}

} // namespace engine::assets
