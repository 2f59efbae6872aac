#pragma once
#include "engine/assets/JsonCursor.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::assets {

/// How a plain field type is read from content. Specialise it to teach the registry a new value type.
template <class V> struct ValueParser {
    static constexpr bool SUPPORTED = false;
};
template <> struct ValueParser<bool> {
    static constexpr bool SUPPORTED = true;
    static std::optional<bool> Parse(const JsonCursor& c) { return c.AsBool(); }
};
template <> struct ValueParser<int> {
    static constexpr bool SUPPORTED = true;
    static std::optional<int> Parse(const JsonCursor& c) { return c.AsInt(); }
};
template <> struct ValueParser<float> {
    static constexpr bool SUPPORTED = true;
    static std::optional<float> Parse(const JsonCursor& c) { return c.AsFloat(); }
};
template <> struct ValueParser<std::string> {
    static constexpr bool SUPPORTED = true;
    static std::optional<std::string> Parse(const JsonCursor& c) { return c.AsString(); }
};
template <> struct ValueParser<Vec2> {
    static constexpr bool SUPPORTED = true;
    static std::optional<Vec2> Parse(const JsonCursor& c) { return c.AsVec2(); }
};
template <> struct ValueParser<Vec3> {
    static constexpr bool SUPPORTED = true;
    static std::optional<Vec3> Parse(const JsonCursor& c) { return c.AsVec3(); }
};
/// Lists of any supported value, every element checked.
template <class V>
    requires(ValueParser<V>::SUPPORTED && !std::is_same_v<V, bool>)
struct ValueParser<std::vector<V>> {
    static constexpr bool SUPPORTED = true;
    static std::optional<std::vector<V>> Parse(const JsonCursor& c) {
        if (!c.ExpectArray()) return std::nullopt;
        std::vector<V> out;
        out.reserve(c.Size());
        bool ok = true;
        for (size_t i = 0; i < c.Size(); ++i) {
            if (auto v = ValueParser<V>::Parse(c.At(i)))
                out.push_back(std::move(*v));
            else
                ok = false;
        }
        return ok ? std::optional<std::vector<V>>(std::move(out)) : std::nullopt;
    }
};

/// An enumeration value by its name; reports the names it accepts.
template <class E>
std::optional<E> ParseEnum(const JsonCursor& c, const std::vector<std::pair<std::string, E>>& names) {
    if (c.Value().is_string()) {
        const auto& text = c.Value().template get_ref<const std::string&>();
        for (auto& [name, value] : names)
            if (name == text) return value;
    }
    std::string accepted;
    for (auto& entry : names) accepted += (accepted.empty() ? "" : ", ") + entry.first;
    c.Fail("expected one of: " + accepted);
    return std::nullopt;
}

/// Reads an optional member: absent keeps `out`; present and usable sets it; anything else is reported
/// at the member and keeps `out` (so a tolerant reader keeps its default). False only for a bad member.
template <class V>
    requires ValueParser<V>::SUPPORTED
bool ReadMember(const JsonCursor& object, std::string_view key, V& out) {
    if (!object.Has(key)) return true;
    auto v = ValueParser<V>::Parse(object[key]);
    if (!v) return false;
    out = std::move(*v);
    return true;
}
/// Same, for a member that must be there ("missing" otherwise).
template <class V>
    requires ValueParser<V>::SUPPORTED
bool RequireMember(const JsonCursor& object, std::string_view key, V& out) {
    if (!object.Has(key)) return object.FailAt(key, "missing");
    return ReadMember(object, key, out);
}
/// An optional whole number in [min, max].
inline bool ReadMember(const JsonCursor& object, std::string_view key, int& out, int min, int max) {
    if (!object.Has(key)) return true;
    auto v = object[key].AsInt(min, max);
    if (v) out = *v;
    return v.has_value();
}
/// An optional finite number in [min, max].
inline bool ReadMember(const JsonCursor& object, std::string_view key, float& out, float min, float max) {
    if (!object.Has(key)) return true;
    auto v = object[key].AsFloat(min, max);
    if (v) out = *v;
    return v.has_value();
}

/// Node paths of a reference field: a string (or null) for one node, an array of them for a list.
bool ReadPaths(const JsonCursor& c, bool list, std::vector<std::optional<std::string>>& paths);

} // namespace engine::assets
