#include "Code/Extensions/Utils.h"

#include "Code/Infrastructure/Data/LevelNumbering.h"

#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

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

std::optional<Json> ParseObject(std::string_view text, std::vector<std::string>* problems) {
    engine::assets::DataErrors errors;
    std::optional<Json> json = engine::assets::JsonReader::Parse(
        text, "record", errors, {Utils::MAX_RECORD_BYTES, Utils::MAX_RECORD_DEPTH});
    if (json && !json->is_object()) {
        errors.Add("record", "", "not a JSON object");
        json.reset();
    }
    if (problems)
        for (const auto& e : errors.All()) problems->push_back(e.message);
    return json;
}

class MemberReader {
public:
    MemberReader(const Json& object, std::string prefix, std::vector<std::string>* problems)
        : _object(object), _prefix(std::move(prefix)), _problems(problems) {}

    void operator()(const char* name, float& value) const {
        const Json* j = Find(name);
        if (!j) return;
        if (j->is_number()) {
            const double d = j->get<double>();
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
                value = static_cast<float>(d);
                return;
            }
        }
        Report(name, "expected a finite number");
    }

    void operator()(const char* name, int32_t& value) const {
        const Json* j = Find(name);
        if (!j) return;
        // Any number form is accepted as long as it is a whole number in range ("3", "3.0", "3e0").
        constexpr auto LO = std::numeric_limits<int32_t>::min(), HI = std::numeric_limits<int32_t>::max();
        if (j->is_number_unsigned()) {
            if (j->get<uint64_t>() <= static_cast<uint64_t>(HI)) {
                value = static_cast<int32_t>(j->get<uint64_t>());
                return;
            }
        } else if (j->is_number_integer()) {
            const auto i = j->get<int64_t>();
            if (i >= LO && i <= HI) {
                value = static_cast<int32_t>(i);
                return;
            }
        } else if (j->is_number_float()) {
            const double d = j->get<double>();
            if (std::isfinite(d) && d == std::trunc(d) && d >= LO && d <= HI) {
                value = static_cast<int32_t>(d);
                return;
            }
        }
        Report(name, "expected a whole number in the 32-bit range");
    }

    void operator()(const char* name, bool& value) const {
        const Json* j = Find(name);
        if (!j) return;
        if (j->is_boolean()) {
            value = j->get<bool>();
            return;
        }
        Report(name, "expected true or false");
    }

    void Report(const std::string& name, const std::string& what) const {
        if (_problems) _problems->push_back(_prefix + name + ": " + what + ", keeping the default");
    }

private:
    const Json* Find(const char* name) const {
        auto it = _object.find(name);
        return it == _object.end() ? nullptr : &*it;
    }

    const Json& _object;
    std::string _prefix;
    std::vector<std::string>* _problems;
};

// The boot loads this level; one that is no level would leave the player nowhere.
void CheckLastSavedLevel(int32_t& lastSavedLevel, const MemberReader& reader) {
    if (Infrastructure::Data::LevelNumbering::IsLevel(static_cast<Infrastructure::Data::SceneID>(lastSavedLevel)))
        return;
    reader.Report("_lastSavedLevel", "not a level");
    lastSavedLevel = static_cast<int32_t>(Infrastructure::Data::SceneID::Level01);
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

template <class Record, class Reader> Record Utils::ReadRecord(const Reader& reader) {
    Record record;
    Record::VisitMembers(record, reader);
    return record;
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

template <>
std::optional<PlayerSettings> Utils::ToDeserialized(std::string_view json, std::vector<std::string>* problems) {
    auto object = ParseObject(json, problems);
    if (!object) return std::nullopt;
    return ReadRecord<PlayerSettings>(MemberReader(*object, "", problems));
}

template <>
std::optional<LevelProgress> Utils::ToDeserialized(std::string_view json, std::vector<std::string>* problems) {
    auto object = ParseObject(json, problems);
    if (!object) return std::nullopt;
    LevelProgress progress = ReadRecord<LevelProgress>(MemberReader(*object, "", problems));
    CheckLastSavedLevel(progress._lastSavedLevel, MemberReader(*object, "", problems));
    return progress;
}

template <>
std::optional<PlayerProgress> Utils::ToDeserialized(std::string_view json, std::vector<std::string>* problems) {
    auto object = ParseObject(json, problems);
    if (!object) return std::nullopt;
    PlayerProgress progress;
    MemberReader top(*object, "", problems);
    if (auto it = object->find("PlayerSettings"); it != object->end()) {
        if (it->is_object()) progress.PlayerSettings = ReadRecord<PlayerSettings>(MemberReader(*it, "PlayerSettings.", problems));
        else top.Report("PlayerSettings", "expected an object");
    }
    if (auto it = object->find("LevelProgress"); it != object->end()) {
        if (it->is_object()) {
            progress.LevelProgress = ReadRecord<LevelProgress>(MemberReader(*it, "LevelProgress.", problems));
            CheckLastSavedLevel(progress.LevelProgress._lastSavedLevel,
                                MemberReader(*it, "LevelProgress.", problems));
        } else {
            top.Report("LevelProgress", "expected an object");
        }
    }
    return progress;
}

bool Utils::IsLayerMaskHasLayer(int32_t mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    const auto bit = static_cast<int32_t>(static_cast<uint32_t>(1) << layer);
    return (mask & bit) > 0;
}

} // namespace Tamblor::Code::Extensions
