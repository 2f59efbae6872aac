#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tamblor::Code::Infrastructure::Data {

/// Member names of an enumeration whose members run 0, 1, 2, ... without gaps. Each enumeration
/// specialises it next to its definition; the names are the texts scenes, animator states and
/// analytics values go by, so they are spelled exactly like the members.
template <class E> struct EnumText;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumText<E>::NAMES.size(); };

/// Number of members.
template <NamedEnum E> constexpr std::size_t MemberCount() { return EnumText<E>::NAMES.size(); }

/// True when the value is one of the members.
template <NamedEnum E> constexpr bool IsDefined(E value) {
    using U = std::underlying_type_t<E>;
    const auto v = static_cast<long long>(static_cast<U>(value));
    return v >= 0 && v < static_cast<long long>(MemberCount<E>());
}

/// The member name with its case; a value that is no member becomes its number ("22").
template <NamedEnum E> std::string ToText(E value) {
    using U = std::underlying_type_t<E>;
    if (IsDefined(value)) return std::string(EnumText<E>::NAMES[static_cast<std::size_t>(value)]);
    // Promote so that 8-bit enumerations print as numbers, not characters.
    return std::to_string(static_cast<long long>(static_cast<U>(value)));
}

/// The member whose name is exactly the text (case-sensitive); none otherwise.
template <NamedEnum E> constexpr std::optional<E> FromText(std::string_view text) {
    for (std::size_t i = 0; i < MemberCount<E>(); ++i)
        if (EnumText<E>::NAMES[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

} // namespace Tamblor::Code::Infrastructure::Data
