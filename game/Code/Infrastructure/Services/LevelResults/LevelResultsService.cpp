/*
 * Keeps the level results in a map that is filled from the preference store on first use and
 * written back whole as JSON. Both reading and recording go through EnsureLoaded first, so a save
 * builds on what was stored before. Loading works entry by entry: a bad entry is dropped and
 * reported while the others are kept.
 */
#include "Code/Infrastructure/Services/LevelResults/LevelResultsService.h"

#include <algorithm>

#include "engine/assets/JsonCursor.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Tamblor::Code::Infrastructure::Services::LevelResults {

using Data::SceneID;

namespace {

// Compares the underlying numbers, so the level constants must stay contiguous from Level01 to
// Level20 in SceneID.
bool IsLevel(SceneID level) {
    return static_cast<int32_t>(level) >= static_cast<int32_t>(SceneID::Level01) &&
           static_cast<int32_t>(level) <= static_cast<int32_t>(SceneID::Level20);
}

} // namespace

std::string LevelResultsService::ToText(const std::map<SceneID, LevelResult>& results) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [level, result] : results)
        out[std::string(Data::ToText(level))] = {{"won", result.Won}, {"bestStars", result.BestStars}};
    return out.dump();
}

void LevelResultsService::EnsureLoaded() const {
    if (_loaded) return;
    // Set before the read, so a missing or damaged text is looked at once and its warnings are not
    // repeated on each call.
    _loaded = true;
    const std::optional<std::string> text = _store.Get(RESULTS_KEY);
    if (!text) return;
    engine::assets::DataErrors errors;
    const std::string file = std::string("preference \"") + RESULTS_KEY + "\"";
    engine::assets::JsonLimits limits;
    limits.maxBytes = 64u << 10;
    limits.maxDepth = 4;
    std::optional<nlohmann::json> json = engine::assets::JsonReader::Parse(*text, file, errors, limits);
    if (json) {
        engine::assets::JsonCursor root(*json, file, errors);
        if (root.ExpectObject()) {
            for (const auto& [name, value] : json->items()) {
                std::optional<SceneID> level = Data::FromText<SceneID>(name);
                if (!level || !IsLevel(*level)) {
                    root.FailAt(name, "not a level name (Level01..Level20)");
                    continue;
                }
                engine::assets::JsonCursor entry = root[name];
                if (!entry.ExpectObject()) continue;
                std::optional<bool> won = entry["won"].AsBool();
                std::optional<int> stars = entry["bestStars"].AsInt(0, MAX_STARS);
                // Both fields are needed: an entry with a valid "won" but a "bestStars" of 1001 is
                // dropped whole and reads as never won.
                if (!won || !stars) continue;
                _results[*level] = {*won, *stars};
            }
        }
    }
    if (errors.Empty()) return;
    for (const auto& error : errors.All()) engine::Log::Warning("{}", error.ToString());
    engine::Log::Warning("The stored \"{}\" as it was is kept under \"{}\"; the readable levels are used", RESULTS_KEY,
                         UNREADABLE_KEY);
    // Never overwrite an earlier copy with a later broken one that says less.
    if (!_store.Has(UNREADABLE_KEY)) _store.Set(UNREADABLE_KEY, *text);
}

void LevelResultsService::RecordLevelResult(SceneID level, int32_t stars) {
    if (!IsLevel(level) || stars < 0) {
        engine::Log::Warning("Level result for {} with {} stars is not a level's result; not recorded",
                             Data::ToText(level), stars);
        return;
    }
    // Without this, the first win of a run would save a map holding that one level over all the
    // stored ones.
    EnsureLoaded();
    LevelResult& result = _results[level];
    // A copy, because `result` refers to the map entry that the next lines change.
    const LevelResult before = result;
    result.Won = true;
    // Never lowers the count: with 2 stored, 1 star leaves 2 and 3 stars give 3. The cap matters
    // for the next run, as 5000 would be saved as 1000, which loading still accepts.
    result.BestStars = std::max(result.BestStars, std::min(stars, MAX_STARS));
    // An equal or worse repeat win writes nothing, unless the key is absent from the store.
    if (result != before || !_store.Has(RESULTS_KEY)) Save();
}

LevelResult LevelResultsService::Result(SceneID level) const {
    EnsureLoaded();
    auto it = _results.find(level);
    return it == _results.end() ? LevelResult{} : it->second;
}

void LevelResultsService::Save() {
    if (!_store.Set(RESULTS_KEY, ToText(_results)))
        engine::Log::Error("The level results could not be saved under \"{}\"", RESULTS_KEY);
}

} // namespace Tamblor::Code::Infrastructure::Services::LevelResults
