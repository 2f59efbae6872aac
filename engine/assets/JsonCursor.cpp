/*
 * Walks a JSON document while tracking the path to the current value, so each failure is reported
 * with its file and field. Stepping into a member or element yields a new cursor that shares the
 * parent's error list. Conversions check type and range, and on failure they add an error and
 * return nullopt. A step to something absent gives a cursor on a shared null, so lookups can be
 * chained without checks in between.
 */
#include "engine/assets/JsonCursor.h"

#include "engine/assets/PathRules.h"

#include <cmath>
#include <limits>

namespace engine::assets {
namespace {
// Cursors keep a pointer to their value, so this null must outlive them; a static does.
const nlohmann::json& NullValue() {
    static const nlohmann::json null;
    return null;
}
} // namespace

// Only the address of the value is kept: the JSON document and the error list must both outlive
// the cursor and its children.
JsonCursor::JsonCursor(const nlohmann::json& value, std::string file, DataErrors& errors, std::string path)
    : _value(&value), _file(std::move(file)), _errors(errors), _path(std::move(path)) {}

JsonCursor::JsonCursor(const nlohmann::json* value, const JsonCursor& parent, std::string path)
    : _value(value), _file(parent._file), _errors(parent._errors), _path(std::move(path)) {}

// A member that is present but null counts as present, so reading it as a number fails instead of
// keeping a default.
bool JsonCursor::Has(std::string_view key) const { return _value->is_object() && _value->find(key) != _value->end(); }

JsonCursor JsonCursor::operator[](std::string_view key) const {
    // From "components[2]", the key "fields" gives "components[2].fields"; at the root the key
    // stands alone, without a leading dot.
    std::string path = _path.empty() ? std::string(key) : _path + "." + std::string(key);
    if (_value->is_object()) {
        auto it = _value->find(key);
        if (it != _value->end()) return JsonCursor(&*it, *this, std::move(path));
    }
    // The wanted path is kept even though nothing is there, which lets FailAt report a missing
    // member at the place it should have been.
    return JsonCursor(&NullValue(), *this, std::move(path));
}

JsonCursor JsonCursor::At(size_t index) const {
    std::string path = _path + "[" + std::to_string(index) + "]";
    // The bounds test is needed because indexing a const json array past its end is undefined.
    if (_value->is_array() && index < _value->size()) return JsonCursor(&(*_value)[index], *this, std::move(path));
    return JsonCursor(&NullValue(), *this, std::move(path));
}

bool JsonCursor::Fail(const std::string& message) const {
    _errors.Add(_file, _path, message);
    // Returning false lets callers report and fail in one expression, as ExpectObject does.
    return false;
}

bool JsonCursor::FailAt(std::string_view key, const std::string& message) const { return (*this)[key].Fail(message); }

std::optional<bool> JsonCursor::AsBool() const {
    if (_value->is_boolean()) return _value->get<bool>();
    Fail("expected true or false");
    return std::nullopt;
}

// Takes any JSON number with a whole value, so 3.0 reads as 3 while 2.5 is "expected integer".
// Branches that find a whole number outside the limits fall through to the shared range error at
// the end.
std::optional<int64_t> JsonCursor::AsWholeNumber(int64_t min, int64_t max) const {
    if (_value->is_number_unsigned()) {
        const uint64_t v = _value->get<uint64_t>();
        // The signs of the limits are tested before the casts, since a negative limit would turn
        // into a huge unsigned value. With limits -5 to 10, the value 7 passes: 7 <= 10, and min
        // <= 0 skips the second cast.
        if (max >= 0 && v <= static_cast<uint64_t>(max) && (min <= 0 || v >= static_cast<uint64_t>(min)))
            return static_cast<int64_t>(v);
    } else if (_value->is_number_integer()) {
        const int64_t v = _value->get<int64_t>();
        if (v >= min && v <= max) return v;
    } else if (_value->is_number_float()) {
        const double d = _value->get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) {
            Fail("expected integer");
            return std::nullopt;
        }
        // Only a double inside the 64-bit range may be converted; the exact bounds are checked after.
        constexpr double TWO_TO_63 = 9223372036854775808.0;
        // The upper test is strict because 2^63 itself does not fit in int64_t, and converting an
        // out-of-range double is undefined. A value such as 1e300 is whole but stops here and gets
        // the range error.
        if (d >= -TWO_TO_63 && d < TWO_TO_63) {
            const auto v = static_cast<int64_t>(d);
            if (v >= min && v <= max) return v;
        }
    } else {
        Fail("expected integer");
        return std::nullopt;
    }
    Fail("integer out of range (from " + std::to_string(min) + " to " + std::to_string(max) + ")");
    return std::nullopt;
}

std::optional<int> JsonCursor::AsInt() const {
    return AsInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::optional<int> JsonCursor::AsInt(int min, int max) const {
    auto v = AsWholeNumber(min, max);
    // The narrowing cast loses nothing, as the limits passed in are themselves ints.
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

std::optional<uint32_t> JsonCursor::AsUInt32() const {
    auto v = AsWholeNumber(0, 0xFFFFFFFFll);
    return v ? std::optional<uint32_t>(static_cast<uint32_t>(*v)) : std::nullopt;
}

std::optional<double> JsonCursor::AsDouble() const {
    if (!_value->is_number()) {
        Fail("expected number");
        return std::nullopt;
    }
    const double d = _value->get<double>();
    if (std::isfinite(d)) return d;
    Fail("number out of range");
    return std::nullopt;
}

std::optional<float> JsonCursor::AsFloat() const {
    return AsFloat(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

std::optional<float> JsonCursor::AsFloat(float min, float max) const {
    if (!_value->is_number()) {
        Fail("expected number");
        return std::nullopt;
    }
    const double d = _value->get<double>();
    // The limits are compared as doubles before narrowing: 1e39 is a finite double but too large
    // for a float, and is rejected here.
    if (std::isfinite(d) && d >= min && d <= max) return static_cast<float>(d);
    // The full float range means no real limits were given, so the message leaves out two bounds
    // of 39 digits each.
    if (min == -std::numeric_limits<float>::max() && max == std::numeric_limits<float>::max())
        Fail("number out of range");
    else
        Fail("number out of range (from " + std::to_string(min) + " to " + std::to_string(max) + ")");
    return std::nullopt;
}

std::optional<std::string> JsonCursor::AsString() const {
    if (_value->is_string()) return _value->get<std::string>();
    Fail("expected string");
    return std::nullopt;
}

std::optional<std::string> JsonCursor::AsNonEmptyString() const {
    auto text = AsString();
    if (text && text->empty()) {
        Fail("must not be empty");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> JsonCursor::AsRelativePath() const {
    auto text = AsString();
    if (text && !IsPlainRelativePath(*text)) {
        // Built in steps: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string&& here.
        std::string message = "\"";
        // Caps how much of the content's own text is copied into the message.
        message += text->substr(0, 200);
        message += "\" is not a plain relative path inside its folder";
        Fail(message);
        return std::nullopt;
    }
    return text;
}

std::vector<std::string> JsonCursor::UnknownMembers(std::initializer_list<std::string_view> known) const {
    std::vector<std::string> out;
    if (!_value->is_object()) return out;
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        bool found = false;
        for (auto k : known) found = found || k == it.key();
        if (!found) out.push_back(it.key());
    }
    return out;
}

std::optional<Vec2> JsonCursor::AsVec2(Vec2 fallback) const {
    if (!ExpectObject()) return std::nullopt;
    Vec2 out = fallback;
    bool ok = true;
    // Each key is paired with the component it fills. An absent key keeps the fallback, so {"x":
    // 3} with fallback (1, 1) gives (3, 1). A bad x does not stop y from being checked, so both
    // can be reported in one pass.
    for (auto [key, slot] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}}) {
        if (!Has(key)) continue;
        if (auto v = (*this)[key].AsFloat())
            *slot = *v;
        else
            ok = false;
    }
    return ok ? std::optional<Vec2>(out) : std::nullopt;
}

std::optional<Vec3> JsonCursor::AsVec3(Vec3 fallback) const {
    if (!ExpectObject()) return std::nullopt;
    Vec3 out = fallback;
    bool ok = true;
    for (auto [key, slot] : {std::pair{"x", &out.x}, std::pair{"y", &out.y}, std::pair{"z", &out.z}}) {
        if (!Has(key)) continue;
        if (auto v = (*this)[key].AsFloat())
            *slot = *v;
        else
            ok = false;
    }
    return ok ? std::optional<Vec3>(out) : std::nullopt;
}

// Fail runs only on a type mismatch and returns false, which becomes the result.
bool JsonCursor::ExpectObject() const { return _value->is_object() || Fail("expected object"); }
bool JsonCursor::ExpectArray() const { return _value->is_array() || Fail("expected array"); }

} // namespace engine::assets
