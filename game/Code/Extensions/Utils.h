#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonCursor.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tamblor::Code::Extensions {

/// JSON text of the saved records, and a layer-mask test.
///
/// A record lists its stored members, in their stored order, in a static `VisitMembers(self, visit)`; a
/// member is a bool, a 32-bit whole number, a float or a record of its own. A record may also have a
/// static `CheckSense(object, record)` that puts values out of their sense back into range (the
/// Correct* helpers below). Utils knows no record itself, so it sits below the code that saves them.
///
/// Written text is compact, members in their fixed order, whole numbers in decimal and floats in their
/// shortest exact form with at least one decimal ("1.0"). Reading is tolerant so that an old, newer or
/// damaged record never stops the game: a missing member keeps its default; a member of the wrong kind
/// keeps its default, a value out of its sense is corrected, and a member this version does not know is
/// left out, each reported in `problems` with its name. Text that is not a JSON object at all (or is
/// larger or deeper than any record could be) gives none.
class Utils {
public:
    /// Longest and deepest text the readers accept; a record is a few hundred bytes, two levels deep.
    static constexpr std::size_t MAX_RECORD_BYTES = 64 * 1024;
    static constexpr int MAX_RECORD_DEPTH = 16;
    /// How stored records are named in messages: they all live under this one key.
    static constexpr const char* RECORD_SOURCE = "PlayerProgress";

    template <class Record> static std::string ToJson(const Record& record) {
        std::string out;
        AppendRecord(out, record);
        return out;
    }

    /// Builds a Record from text; none when the text is not a readable JSON object. `problems`, when
    /// given, receives one entry per member that could not be used as it stood (field
    /// "LevelProgress._levelNumber"), or why the text is no record at all.
    template <class Record>
    static std::optional<Record> ToDeserialized(std::string_view json, engine::assets::DataErrors* problems = nullptr) {
        engine::assets::DataErrors local;
        engine::assets::DataErrors& errors = problems ? *problems : local;
        std::optional<nlohmann::json> object = ParseObject(json, errors);
        if (!object) return std::nullopt;
        return ReadChecked<Record>(engine::assets::JsonCursor(*object, RECORD_SOURCE, errors));
    }

    /// True when bit `layer` of the mask is set and the masked value is positive as a signed 32-bit
    /// number, so layer 31 is never reported; layers outside 0..31 are not in any mask.
    static bool IsLayerMaskHasLayer(int32_t mask, int layer);

    /// For a record's CheckSense: a value no version of the game stores is put back into its range,
    /// with a warning naming the member.
    static void CorrectAtLeast(const engine::assets::JsonCursor& object, const char* name, int32_t& value,
                               int32_t lowest, int32_t fallback);
    static void CorrectWithin(const engine::assets::JsonCursor& object, const char* name, float& value, float lowest,
                              float highest);

private:
    static std::optional<nlohmann::json> ParseObject(std::string_view text, engine::assets::DataErrors& errors);
    static void AppendValue(std::string& out, bool value);
    static void AppendValue(std::string& out, int32_t value);
    static void AppendValue(std::string& out, float value);
    // Members a later version wrote: this one cannot keep them, so the caller keeps the text aside.
    static void ReportUnknown(const engine::assets::JsonCursor& object, const std::vector<std::string_view>& known);

    // Writes {"name":value,...} in the record's member order.
    template <class Record> static void AppendRecord(std::string& out, const Record& record) {
        out += '{';
        bool first = true;
        Record::VisitMembers(record, [&](const char* name, const auto& value) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += name;
            out += "\":";
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>)
                AppendValue(out, value);
            else
                AppendRecord(out, value);
        });
        out += '}';
    }

    template <class Record> static Record ReadChecked(const engine::assets::JsonCursor& object) {
        Record record;
        if (!object.ExpectObject()) return record;
        std::vector<std::string_view> known;
        Record::VisitMembers(record, [&](const char* name, auto& value) {
            known.push_back(name);
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_arithmetic_v<Value>)
                engine::assets::ReadMember(object, name, value);
            else if (object.Has(name))
                value = ReadChecked<Value>(object[name]);
        });
        if constexpr (requires { Record::CheckSense(object, record); }) Record::CheckSense(object, record);
        ReportUnknown(object, known);
        return record;
    }
};

} // namespace Tamblor::Code::Extensions
