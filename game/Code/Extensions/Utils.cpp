#include "Code/Extensions/Utils.h"

#include "Code/Infrastructure/Data/LevelNumbering.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tamblor::Code::Extensions {

using Infrastructure::Saving::LevelProgress;
using Infrastructure::Saving::PlayerSettings;
using Infrastructure::Services::SaveLoadService::PlayerProgress;
using Json = nlohmann::json;

namespace {

void AppendValue(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendValue(std::string& out, int32_t value) { out += std::to_string(value); }

void AppendValue(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null"; // JSON has no infinities; the reader then falls back to the default
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

using engine::assets::DataErrors;
using engine::assets::JsonCursor;

// How stored records are named in messages.
constexpr const char* RECORD = "PlayerProgress";

std::optional<Json> ParseObject(std::string_view text, DataErrors& errors) {
    std::optional<Json> json =
        engine::assets::JsonReader::Parse(text, RECORD, errors, {Utils::MAX_RECORD_BYTES, Utils::MAX_RECORD_DEPTH});
    if (json && !json->is_object()) {
        errors.Add(RECORD, "", "not a JSON object");
        json.reset();
    }
    return json;
}

// Reads each member through the shared cursor; a member it cannot use keeps its default and is reported.
class MemberReader {
public:
    explicit MemberReader(const JsonCursor& object) : _object(object) {}
    template <class V> void operator()(const char* name, V& value) const {
        engine::assets::ReadMember(_object, name, value);
    }

private:
    const JsonCursor& _object;
};

// A value no version of the game stores (negative coins, a volume far above full) is put back into its
// range, with a warning naming the member.
void Correct(const JsonCursor& object, const char* name, int32_t& value, int32_t lowest, int32_t fallback) {
    if (value >= lowest) return;
    object.FailAt(name, std::to_string(value) + " is below " + std::to_string(lowest) + "; corrected to " +
                            std::to_string(fallback));
    value = fallback;
}

void Correct(const JsonCursor& object, const char* name, float& value) {
    const float fixed = std::clamp(value, 0.0f, Utils::MAX_VOLUME);
    if (fixed == value) return;
    object.FailAt(name, std::to_string(value) + " is outside 0 to " + std::to_string(Utils::MAX_VOLUME) +
                            "; corrected to " + std::to_string(fixed));
    value = fixed;
}

} // namespace

// Writes {"name":value,...} in the record's member order.
template <class Record> void Utils::AppendRecord(std::string& out, const Record& record) {
    out += '{';
    bool first = true;
    Record::VisitMembers(record, [&](const char* name, const auto& value) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;
        out += "\":";
        AppendValue(out, value);
    });
    out += '}';
}

std::string Utils::ToJson(const PlayerSettings& settings) {
    std::string out;
    AppendRecord(out, settings);
    return out;
}

std::string Utils::ToJson(const LevelProgress& levelProgress) {
    std::string out;
    AppendRecord(out, levelProgress);
    return out;
}

std::string Utils::ToJson(const PlayerProgress& progress) {
    std::string out = "{\"PlayerSettings\":";
    out += ToJson(progress.PlayerSettings);
    out += ",\"LevelProgress\":";
    out += ToJson(progress.LevelProgress);
    out += '}';
    return out;
}

void Utils::CheckSense(const JsonCursor& object, PlayerSettings& s) {
    Correct(object, "soundVolume", s.soundVolume);
    Correct(object, "musicVolume", s.musicVolume);
    Correct(object, "ambienceVolume", s.ambienceVolume);
    Correct(object, "sfxVolume", s.sfxVolume);
}

void Utils::CheckSense(const JsonCursor& object, LevelProgress& p) {
    Correct(object, "_unlockedLevel", p._unlockedLevel, -1, -1);
    Correct(object, "_levelNumber", p._levelNumber, 1, 1);
    Correct(object, "_battleNumber", p._battleNumber, 1, 1);
    Correct(object, "_sessionNumber", p._sessionNumber, 0, 0);
    Correct(object, "_coinsCollected", p._coinsCollected, 0, 0);
    Correct(object, "_nailPullers", p._nailPullers, 0, 0);
    Correct(object, "_extraNails", p._extraNails, 0, 0);
    Correct(object, "_cumulativeMinute", p._cumulativeMinute, 0, 0);
    // The boot loads this level; one that is no level would leave the player nowhere.
    if (!Infrastructure::Data::LevelNumbering::IsLevel(static_cast<Infrastructure::Data::SceneID>(p._lastSavedLevel))) {
        if (object.Has("_lastSavedLevel")) object.FailAt("_lastSavedLevel", "not a level; Level01 is used");
        p._lastSavedLevel = static_cast<int32_t>(Infrastructure::Data::SceneID::Level01);
    }
}

// Members a later version wrote: this one cannot keep them, so the caller keeps the text aside.
template <class Record> void Utils::ReportUnknown(const JsonCursor& object) {
    std::vector<std::string_view> known;
    Record record;
    Record::VisitMembers(record, [&](const char* name, auto&) { known.push_back(name); });
    if (!object.IsObject()) return;
    for (auto it = object.Value().begin(); it != object.Value().end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            object.FailAt(it.key(), "not known to this version; dropped at the next save");
}

template <class Record> Record Utils::ReadChecked(const JsonCursor& object) {
    Record record;
    if (!object.ExpectObject()) return record;
    Record::VisitMembers(record, MemberReader(object));
    CheckSense(object, record);
    ReportUnknown<Record>(object);
    return record;
}

template <class Record> std::optional<Record> Utils::ReadWhole(std::string_view json, DataErrors* problems) {
    DataErrors local;
    DataErrors& errors = problems ? *problems : local;
    auto object = ParseObject(json, errors);
    if (!object) return std::nullopt;
    return ReadChecked<Record>(JsonCursor(*object, RECORD, errors));
}

template <> std::optional<PlayerSettings> Utils::ToDeserialized(std::string_view json, DataErrors* problems) {
    return ReadWhole<PlayerSettings>(json, problems);
}

template <> std::optional<LevelProgress> Utils::ToDeserialized(std::string_view json, DataErrors* problems) {
    return ReadWhole<LevelProgress>(json, problems);
}

template <> std::optional<PlayerProgress> Utils::ToDeserialized(std::string_view json, DataErrors* problems) {
    DataErrors local;
    DataErrors& errors = problems ? *problems : local;
    auto object = ParseObject(json, errors);
    if (!object) return std::nullopt;
    const JsonCursor root(*object, RECORD, errors);
    PlayerProgress progress;
    if (root.Has("PlayerSettings")) progress.PlayerSettings = ReadChecked<PlayerSettings>(root["PlayerSettings"]);
    if (root.Has("LevelProgress")) progress.LevelProgress = ReadChecked<LevelProgress>(root["LevelProgress"]);
    for (auto it = object->begin(); it != object->end(); ++it)
        if (it.key() != "PlayerSettings" && it.key() != "LevelProgress")
            root.FailAt(it.key(), "not known to this version; dropped at the next save");
    return progress;
}

bool Utils::IsLayerMaskHasLayer(int32_t mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    const auto bit = static_cast<int32_t>(static_cast<uint32_t>(1) << layer);
    return (mask & bit) > 0;
}

} // namespace Tamblor::Code::Extensions
