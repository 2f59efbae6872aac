/*
 * Gives the two pick-up kinds fixed numbers and matching texts, so EnumText helpers can convert in
 * both directions.
 */
#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Data {

/// Kind of a pick-up.
enum class CollectableID : int32_t {
    Star = 0,
    Coin = 1,
};

template <> struct EnumText<CollectableID> {
    static constexpr std::array<std::string_view, 2> NAMES = {"Star", "Coin"};
};

} // namespace Tamblor::Code::Infrastructure::Data
