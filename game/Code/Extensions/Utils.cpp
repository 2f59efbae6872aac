/*
 * Holds the parts of the record reader and writer that do not depend on the record type: parsing,
 * writing single values, and reporting or correcting what was read. The templates in the header
 * walk a record's members and call these for each value. Problems go into the error list and do
 * not stop the read.
 */
#include "Code/Extensions/Utils.h"

#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tamblor::Code::Extensions {

using engine::assets::DataErrors;
using engine::assets::JsonCursor;

std::optional<nlohmann::json> Utils::ParseObject(std::string_view text, DataErrors& errors) {
    std::optional<nlohmann::json> json =
        engine::assets::JsonReader::Parse(text, RECORD_SOURCE, errors, {MAX_RECORD_BYTES, MAX_RECORD_DEPTH});
    // An array or a bare number parses as valid JSON but is no record; the reset makes it look
    // like a failed parse to the caller.
    if (json && !json->is_object()) {
        errors.Add(RECORD_SOURCE, "", "not a JSON object");
        json.reset();
    }
    return json;
}

void Utils::AppendValue(std::string& out, bool value) { out += value ? "true" : "false"; }

void Utils::AppendValue(std::string& out, int32_t value) { out += std::to_string(value); }

void Utils::AppendValue(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null"; // JSON has no infinities; the reader then falls back to the default
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
    out += text;
    // 1.0f is written by to_chars as "1" and becomes "1.0"; "0.5" and "1e+20" already read as
    // floats and stay as they are.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Utils::ReportUnknown(const JsonCursor& object, const std::vector<std::string_view>& known) {
    if (!object.IsObject()) return;
    for (auto it = object.Value().begin(); it != object.Value().end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            object.FailAt(it.key(), "not known to this version; dropped at the next save");
}

void Utils::CorrectAtLeast(const JsonCursor& object, const char* name, int32_t& value, int32_t lowest,
                           int32_t fallback) {
    // The fallback may differ from the limit: -3 with lowest 0 and fallback 1 becomes 1, not 0.
    if (value >= lowest) return;
    object.FailAt(name, std::to_string(value) + " is below " + std::to_string(lowest) + "; corrected to " +
                            std::to_string(fallback));
    value = fallback;
}

void Utils::CorrectWithin(const JsonCursor& object, const char* name, float& value, float lowest, float highest) {
    // std::clamp requires lowest to be no greater than highest.
    const float fixed = std::clamp(value, lowest, highest);
    if (fixed == value) return;
    object.FailAt(name, std::to_string(value) + " is outside " + std::to_string(lowest) + " to " +
                            std::to_string(highest) + "; corrected to " + std::to_string(fixed));
    value = fixed;
}

bool Utils::IsLayerMaskHasLayer(int32_t mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    // Shifted as unsigned so that layer 31 is well defined. For mask 5 (binary 101), layer 2 gives
    // 5 & 4 = 4, so true; layer 1 gives 0, so false.
    const auto bit = static_cast<int32_t>(static_cast<uint32_t>(1) << layer);
    return (mask & bit) > 0;
}

} // namespace Tamblor::Code::Extensions
