/*
 * Rebuilds the blueprint positions of a Tiled map given as JSON text and returns either the new
 * text or an error naming the file and field. Parsing and checking come first; the layout crates
 * are then gathered as pointers into the parsed map and turned into complete position objects.
 * Only after that does the map change: old positions go out, new ones go in and the id counters
 * are raised. The order matters, because moving the map's objects ends the life of those pointers.
 */
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"

#include "engine/assets/JsonCursor.h"
#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {

namespace {

using nlohmann::json;

constexpr size_t MAX_MAP_BYTES = 8u << 20; // the most the level builder reads
constexpr int MAX_DEPTH = 64;

// Tolerant readers: a field of the wrong kind reads as missing (nlohmann's value() would throw).
std::string Str(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Numbers go through the shared checks, so a huge or fractional id cannot overflow what is written back.
constexpr long long MAX_ID = 1LL << 53;

// A number outside 0 to MAX_ID gives the fallback, and the reason is dropped with the local error
// list. The cap leaves a long long ample room for the +1 steps made on ids.
long long Id(const json& value, long long fallback) {
    engine::assets::DataErrors ignored;
    return engine::assets::JsonCursor(value, "", ignored).AsWholeNumber(0, MAX_ID).value_or(fallback);
}

double Num(const json& object, const char* key, double fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    engine::assets::DataErrors ignored;
    return engine::assets::JsonCursor(*it, "", ignored).AsDouble().value_or(fallback);
}

// Tiled stores custom properties as a list of name and value objects, hence the search. The first
// entry with the name decides, and one without a value counts as missing. The returned pointer
// reaches into the map.
const json* Property(const json& object, const char* name) {
    auto props = object.find("properties");
    if (props == object.end() || !props->is_array()) return nullptr;
    for (const json& p : *props)
        if (p.is_object() && Str(p, "name") == name) {
            auto v = p.find("value");
            return v == p.end() ? nullptr : &*v;
        }
    return nullptr;
}

// A filled "class" wins; a missing or empty one falls back to "type", so maps using either key are
// read alike.
std::string ClassOf(const json& object) {
    std::string name = Str(object, "class");
    return name.empty() ? Str(object, "type") : name;
}

BlueprintWriteResult Fail(const std::string& file, const std::string& field, const std::string& what) {
    BlueprintWriteResult r;
    r.error = file + ": " + field + ": " + what;
    return r;
}

// A laid-out crate: numbered ones are written first in their order, the rest in map order, as the level
// builder orders crates.
struct Laid {
    // Points into the parsed map, so it is usable only until RemoveOldPositions moves the objects.
    const json* object;
    std::string kind;
    long long order;
};

// The crates of the layout layer, in the order their positions are written; a failed result when one
// cannot be used.
std::optional<std::vector<Laid>> ReadLaidCrates(const json& layout, const std::string& fileName,
                                                const std::string& layoutLayer, BlueprintWriteResult& failure) {
    std::vector<Laid> crates;
    // The caller must have passed the layer through HasObjects, since a const lookup of a missing
    // key is not allowed.
    for (size_t i = 0; i < layout["objects"].size(); ++i) {
        const json& object = layout["objects"][i];
        const std::string where = "layer \"" + layoutLayer + "\" objects[" + std::to_string(i) + "]";
        // The comma stores the failure for the caller and still returns an empty optional.
        if (!object.is_object()) return failure = Fail(fileName, where, "an object is a JSON object"), std::nullopt;
        if (ClassOf(object) != "Crate") continue;
        const json* kind = Property(object, "kind");
        if (!kind || !kind->is_string() || kind->get<std::string>().empty())
            return failure = Fail(fileName, where + " property \"kind\"", "a laid-out crate needs its kind"),
                   std::nullopt;
        // Checked here because PositionFor copies x and y as they stand; width, height and
        // rotation fall back to 0 instead.
        for (const char* key : {"x", "y"}) {
            engine::assets::DataErrors bad;
            if (!object.contains(key) || !engine::assets::JsonCursor(object[key], fileName, bad).AsFloat(-1e7f, 1e7f))
                return failure = Fail(fileName, where + "." + key, "a number of the map's size is needed"),
                       std::nullopt;
        }
        // A crate without a usable number gets the largest value and so sorts behind the numbered
        // ones.
        const json* number = Property(object, "objectID");
        const long long order = number ? Id(*number, LLONG_MAX) : LLONG_MAX;
        crates.push_back({&object, kind->get<std::string>(), order});
    }
    // Stability keeps ties in map order: orders 5, none, 2, none become 2, 5 and then the two
    // unnumbered crates as they stood.
    std::stable_sort(crates.begin(), crates.end(), [](const Laid& a, const Laid& b) { return a.order < b.order; });
    return crates;
}

bool HasObjects(const json& layer) {
    return layer.is_object() && layer.contains("objects") && layer["objects"].is_array();
}

// Above every id in use and the map's own counter, so written positions never share an id.
long long NextObjectId(const json& map, const json& layers) {
    // With a map counter of 10 and a highest object id of 14, the result is 15.
    long long nextId = map.contains("nextobjectid") ? Id(map["nextobjectid"], 1) : 1;
    for (const json& layer : layers) {
        if (!HasObjects(layer)) continue;
        for (const json& o : layer["objects"])
            if (o.is_object() && o.contains("id")) nextId = std::max(nextId, Id(o["id"], 0) + 1);
    }
    return nextId;
}

// A position over the crate's place, for its kind, numbered `counter` as the tracker counts them.
json PositionFor(const Laid& crate, long long id, int counter) {
    const json& c = *crate.object;
    json position = {{"id", id},
                     {"name", ""},
                     {"type", "BlueprintPosition"},
                     {"x", c["x"]},
                     {"y", c["y"]},
                     {"width", Num(c, "width", 0.0)},
                     {"height", Num(c, "height", 0.0)},
                     {"rotation", Num(c, "rotation", 0.0)},
                     {"visible", true}};
    if (c.contains("gid")) position["gid"] = c["gid"];
    // Both numbers come from the same counter, once as an int and once as text: the third crate
    // gets 2 and "2".
    position["properties"] =
        json::array({{{"name", "kind"}, {"type", "string"}, {"value", crate.kind}},
                     {{"name", "objectID"}, {"type", "int"}, {"value", counter}},
                     {{"name", "_positionID"}, {"type", "string"}, {"value", std::to_string(counter)}}});
    return position;
}

// Every old position goes, wherever it was; the layout's own objects stay for the next round.
void RemoveOldPositions(json& layers) {
    for (json& layer : layers) {
        if (!HasObjects(layer)) continue;
        json kept = json::array();
        // Kept objects are moved into a fresh array in their old order, so earlier pointers to
        // them no longer hold.
        for (json& o : layer["objects"])
            if (!(o.is_object() && ClassOf(o) == "BlueprintPosition")) kept.push_back(std::move(o));
        layer["objects"] = std::move(kept);
    }
}

// The id is found as for objects: with a counter of 4 and a layer of id 6, the new layer gets 7
// and the counter becomes 8. Appending may move the layers in memory, so pointers taken to them
// before must not be used afterwards.
json& AddPositionsLayer(json& map, json& layers) {
    long long layerId = map.contains("nextlayerid") ? Id(map["nextlayerid"], 1) : 1;
    for (const json& layer : layers)
        if (layer.is_object() && layer.contains("id")) layerId = std::max(layerId, Id(layer["id"], 0) + 1);
    layers.push_back({{"id", layerId},
                      {"name", BLUEPRINT_POSITIONS_LAYER},
                      {"type", "objectgroup"},
                      {"draworder", "topdown"},
                      {"opacity", 1},
                      {"visible", true},
                      {"x", 0},
                      {"y", 0},
                      {"objects", json::array()}});
    map["nextlayerid"] = layerId + 1;
    return layers.back();
}

} // namespace

BlueprintWriteResult WriteBlueprint(const std::string& mapText, const std::string& fileName,
                                    const std::string& layoutLayer) {
    // Size and nesting are capped before anything is parsed.
    engine::assets::DataErrors errors;
    std::optional<json> parsed =
        engine::assets::JsonReader::Parse(mapText, fileName, errors, {MAX_MAP_BYTES, MAX_DEPTH});
    if (!parsed) return Fail(fileName, "file", errors.All().empty() ? "not JSON" : errors.All().front().message);
    json& map = *parsed;
    if (!map.is_object()) return Fail(fileName, "file", "a map is a JSON object");
    auto layers = map.find("layers");
    if (layers == map.end() || !layers->is_array()) return Fail(fileName, "layers", "a map has a list of layers");

    const json* layout = nullptr;
    json* positions = nullptr; // stays valid: no layer is added or removed before the positions go in
    // The first layer of each name is taken. Later namesakes are not used, though old positions
    // are removed from them too.
    for (json& layer : *layers) {
        if (!HasObjects(layer) || Str(layer, "type") != "objectgroup") continue;
        const std::string name = Str(layer, "name");
        if (name == layoutLayer && !layout) layout = &layer;
        if (name == BLUEPRINT_POSITIONS_LAYER && !positions) positions = &layer;
    }
    if (!layout) return Fail(fileName, "layers", "no object layer \"" + layoutLayer + "\" with the crate layout");
    BlueprintWriteResult failure;
    std::optional<std::vector<Laid>> crates = ReadLaidCrates(*layout, fileName, layoutLayer, failure);
    if (!crates) return failure;

    // Taken while the old positions are still in the map, so their ids are not handed out again.
    long long nextId = NextObjectId(map, *layers);
    std::vector<json> written;
    // The size is read before the push, so counting starts at 0. This must run before
    // RemoveOldPositions, while the crate pointers still hold.
    for (const Laid& crate : *crates) written.push_back(PositionFor(crate, nextId++, static_cast<int>(written.size())));
    // A layout without crates is no failure: the old positions go and none replace them.
    RemoveOldPositions(*layers);
    if (!positions) positions = &AddPositionsLayer(map, *layers);
    for (json& p : written) (*positions)["objects"].push_back(std::move(p));
    // Already one past the last id given: two crates starting at 15 take 15 and 16, and 17 is
    // stored.
    map["nextobjectid"] = nextId;

    BlueprintWriteResult result;
    result.ok = true;
    result.positionsWritten = static_cast<int>(written.size());
    result.mapText = map.dump(1);
    result.mapText += '\n';
    return result;
}

} // namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter
