#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::assets {

/// Numbers written as text outside JSON (command-line values, file headers, control names). The whole text
/// must be the number: decimal digits with an optional leading '-', no spaces, no '+', no trailing text.
/// JSON numbers are read by JsonCursor instead.

/// A whole number in [min, max].
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t min, int64_t max);
/// A whole number from 0 to the largest uint64_t.
std::optional<uint64_t> ParseUnsigned(std::string_view text);

} // namespace engine::assets
