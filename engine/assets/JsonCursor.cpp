#include "engine/assets/JsonCursor.h"

#include <cmath>
#include <limits>

namespace engine::assets {
namespace {
const nlohmann::json& NullValue() {
    static const nlohmann::json null;
    return null;
}
} // namespace

JsonCursor::JsonCursor(const nlohmann::json& value, std::string file, DataErrors& errors, std::string path)
    : _value(&value), _file(std::move(file)), _errors(errors), _path(std::move(path)) {}

JsonCursor::JsonCursor(const nlohmann::json* value, const JsonCursor& parent, std::string path)
    : _value(value), _file(parent._file), _errors(parent._errors), _path(std::move(path)) {}

bool JsonCursor::Has(std::string_view key) const {
    return _value->is_object() && _value->find(key) != _value->end();
}

JsonCursor JsonCursor::operator[](std::string_view key) const {
    std::string path = _path.empty() ? std::string(key) : _path + "." + std::string(key);
    if (_value->is_object()) {
        auto it = _value->find(key);
        if (it != _value->end()) return JsonCursor(&*it, *this, std::move(path));
    }
    return JsonCursor(&NullValue(), *this, std::move(path));
}

JsonCursor JsonCursor::At(size_t index) const {
    std::string path = _path + "[" + std::to_string(index) + "]";
    if (_value->is_array() && index < _value->size()) return JsonCursor(&(*_value)[index], *this, std::move(path));
    return JsonCursor(&NullValue(), *this, std::move(path));
}

bool JsonCursor::Fail(const std::string& message) const {
    _errors.Add(_file, _path, message);
    return false;
}

bool JsonCursor::FailAt(std::string_view key, const std::string& message) const { return (*this)[key].Fail(message); }

std::optional<bool> JsonCursor::AsBool() const {
    if (_value->is_boolean()) return _value->get<bool>();
    Fail("expected true or false");
    return std::nullopt;
}

std::optional<int> JsonCursor::AsInt() const {
    if (_value->is_number_integer()) {
        if (_value->is_number_unsigned()) {
            auto v = _value->get<uint64_t>();
            if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
        } else {
            auto v = _value->get<int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
        }
        Fail("integer out of range");
        return std::nullopt;
    }
    if (_value->is_number_float()) {
        double d = _value->get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    Fail("expected integer");
    return std::nullopt;
}

std::optional<float> JsonCursor::AsFloat() const {
    if (_value->is_number()) {
        double d = _value->get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
        Fail("number out of range");
        return std::nullopt;
    }
    Fail("expected number");
    return std::nullopt;
}

std::optional<std::string> JsonCursor::AsString() const {
    if (_value->is_string()) return _value->get<std::string>();
    Fail("expected string");
    return std::nullopt;
}

std::optional<Vec2> JsonCursor::AsVec2(Vec2 fallback) const {
    if (!ExpectObject()) return std::nullopt;
    Vec2 out = fallback;
    bool ok = true;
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

bool JsonCursor::ExpectObject() const { return _value->is_object() || Fail("expected object"); }
bool JsonCursor::ExpectArray() const { return _value->is_array() || Fail("expected array"); }

} // namespace engine::assets
