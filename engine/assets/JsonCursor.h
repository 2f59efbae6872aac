#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

/// A position inside a parsed file: the value, its path ("children[0].components[2].fields._speed") and
/// where to report what is wrong with it. Typed reads report "expected ..." and return nullopt.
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
    /// An integral number that fits in 32 bits.
    std::optional<int> AsInt() const;
    /// A finite number that fits in a float.
    std::optional<float> AsFloat() const;
    std::optional<std::string> AsString() const;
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
