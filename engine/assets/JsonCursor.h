#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

/// A position inside a parsed file: the value, its path ("children[0].components[2].fields._speed") and
/// where to report what is wrong with it. Typed reads report "expected ..." and return nullopt; nothing
/// here throws, whatever the file holds. Every reader of outside data goes through these checks, so the
/// rules for whole numbers, ranges, finite numbers and paths are the same everywhere.
class JsonCursor {
public:
    JsonCursor(const nlohmann::json& value, std::string file, DataErrors& errors, std::string path = "");

    const nlohmann::json& Value() const { return *_value; }
    const std::string& Path() const { return _path; }
    const std::string& File() const { return _file; }
    DataErrors& Errors() const { return _errors; }

    bool IsNull() const { return _value->is_null(); }
    bool IsObject() const { return _value->is_object(); }
    bool IsArray() const { return _value->is_array(); }
    /// Whether this is an object with the key.
    bool Has(std::string_view key) const;
    /// The member (a null value if absent).
    JsonCursor operator[](std::string_view key) const;
    /// The element of an array.
    JsonCursor At(size_t index) const;
    size_t Size() const { return _value->is_array() || _value->is_object() ? _value->size() : 0; }

    /// Reports a problem at this position; always returns false.
    bool Fail(const std::string& message) const;
    /// Reports a problem at a member of this position.
    bool FailAt(std::string_view key, const std::string& message) const;

    std::optional<bool> AsBool() const;
    /// A whole number in [min, max], in any JSON number form ("3", "3.0", "3e0").
    std::optional<int64_t> AsWholeNumber(int64_t min, int64_t max) const;
    /// A whole number that fits in 32 bits.
    std::optional<int> AsInt() const;
    /// A whole number in [min, max].
    std::optional<int> AsInt(int min, int max) const;
    /// A whole number from 0 to 0xFFFFFFFF.
    std::optional<uint32_t> AsUInt32() const;
    /// A finite number that fits in a float.
    std::optional<float> AsFloat() const;
    /// A finite number in [min, max].
    std::optional<float> AsFloat(float min, float max) const;
    /// A finite number.
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;
    /// A string that is not empty.
    std::optional<std::string> AsNonEmptyString() const;
    /// A plain relative path that stays inside its folder (see IsPlainRelativePath).
    std::optional<std::string> AsRelativePath() const;
    /// Members of this object that are not in `known`, in file order.
    std::vector<std::string> UnknownMembers(std::initializer_list<std::string_view> known) const;
    /// {"x": .., "y": ..}; absent components take the fallback's.
    std::optional<Vec2> AsVec2(Vec2 fallback = {}) const;
    /// {"x": .., "y": .., "z": ..}; absent components take the fallback's.
    std::optional<Vec3> AsVec3(Vec3 fallback = {}) const;
    /// Requires an object; reports "expected object" otherwise.
    bool ExpectObject() const;
    /// Requires an array; reports "expected array" otherwise.
    bool ExpectArray() const;

private:
    JsonCursor(const nlohmann::json* value, const JsonCursor& parent, std::string path);

    const nlohmann::json* _value;
    std::string _file;
    DataErrors& _errors;
    std::string _path;
};

} // namespace engine::assets
