#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <vector>

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {

namespace {

using nlohmann::json;

constexpr size_t MAX_MAP_BYTES = 16u << 20;
constexpr int MAX_DEPTH = 64;

// Tolerant readers: a field of the wrong kind reads as missing (nlohmann's value() would throw).
std::string Str(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <class T> T Num(const json& object, const char* key, T fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<T>() : fallback;
}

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

std::string ClassOf(const json& object) {
    std::string name = Str(object, "class");
    return name.empty() ? Str(object, "type") : name;
}

int Depth(const json& value, int depth = 0) {
    if (depth > MAX_DEPTH) return depth;
    int deepest = depth;
    if (value.is_structured())
        for (const json& child : value) deepest = std::max(deepest, Depth(child, depth + 1));
    return deepest;
}

BlueprintWriteResult Fail(const std::string& file, const std::string& field, const std::string& what) {
    BlueprintWriteResult r;
    r.error = file + ": " + field + ": " + what;
    return r;
}

} // namespace

BlueprintWriteResult WriteBlueprint(const std::string& mapText, const std::string& fileName, const std::string& layoutLayer) {
    if (mapText.size() > MAX_MAP_BYTES) return Fail(fileName, "file", "larger than a map can be");
    json map = json::parse(mapText, nullptr, false);
    if (map.is_discarded()) return Fail(fileName, "file", "not JSON");
    if (!map.is_object()) return Fail(fileName, "file", "a map is a JSON object");
    if (Depth(map) > MAX_DEPTH) return Fail(fileName, "file", "nested too deeply");
    auto layers = map.find("layers");
    if (layers == map.end() || !layers->is_array()) return Fail(fileName, "layers", "a map has a list of layers");

    json* layout = nullptr;
    json* positions = nullptr;
    for (json& layer : *layers) {
        if (!layer.is_object() || Str(layer, "type") != "objectgroup") continue;
        if (!layer.contains("objects") || !layer["objects"].is_array()) continue;
        const std::string name = Str(layer, "name");
        if (name == layoutLayer && !layout) layout = &layer;
        if (name == BLUEPRINT_POSITIONS_LAYER && !positions) positions = &layer;
    }
    if (!layout) return Fail(fileName, "layers", "no object layer \"" + layoutLayer + "\" with the crate layout");

    // The laid-out crates, numbered ones first in their order, the rest in map order, as the level
    // builder orders crates.
    struct Laid {
        const json* object;
        std::string kind;
        long long order;
    };
    std::vector<Laid> crates;
    for (size_t i = 0; i < (*layout)["objects"].size(); ++i) {
        const json& object = (*layout)["objects"][i];
        const std::string where = "layer \"" + layoutLayer + "\" objects[" + std::to_string(i) + "]";
        if (!object.is_object()) return Fail(fileName, where, "an object is a JSON object");
        if (ClassOf(object) != "Crate") continue;
        const json* kind = Property(object, "kind");
        if (!kind || !kind->is_string() || kind->get<std::string>().empty())
            return Fail(fileName, where + " property \"kind\"", "a laid-out crate needs its kind");
        for (const char* key : {"x", "y"})
            if (!object.contains(key) || !object[key].is_number())
                return Fail(fileName, where + "." + key, "a number is needed");
        const json* number = Property(object, "objectID");
        const long long order = number && number->is_number_integer() ? number->get<long long>() : LLONG_MAX;
        crates.push_back({&object, kind->get<std::string>(), order});
    }
    std::stable_sort(crates.begin(), crates.end(), [](const Laid& a, const Laid& b) { return a.order < b.order; });

    long long nextId = Num(map, "nextobjectid", 1LL);
    for (json& layer : *layers) {
        if (!layer.is_object() || !layer.contains("objects") || !layer["objects"].is_array()) continue;
        for (const json& o : layer["objects"])
            if (o.is_object() && o.contains("id") && o["id"].is_number_integer())
                nextId = std::max(nextId, o["id"].get<long long>() + 1);
    }

    std::vector<json> written;
    int counter = 0;
    for (const Laid& crate : crates) {
        const json& c = *crate.object;
        json position = {{"id", nextId++},
                         {"name", ""},
                         {"type", "BlueprintPosition"},
                         {"x", c["x"]},
                         {"y", c["y"]},
                         {"width", Num(c, "width", 0.0)},
                         {"height", Num(c, "height", 0.0)},
                         {"rotation", Num(c, "rotation", 0.0)},
                         {"visible", true}};
        if (c.contains("gid")) position["gid"] = c["gid"];
        position["properties"] = json::array({{{"name", "kind"}, {"type", "string"}, {"value", crate.kind}},
                                              {{"name", "objectID"}, {"type", "int"}, {"value", counter}},
                                              {{"name", "_positionID"}, {"type", "string"}, {"value", std::to_string(counter)}}});
        written.push_back(std::move(position));
        ++counter;
    }

    // Every old position goes, wherever it was; the layout's own objects stay for the next round.
    for (json& layer : *layers) {
        if (!layer.is_object() || !layer.contains("objects") || !layer["objects"].is_array()) continue;
        json kept = json::array();
        for (json& o : layer["objects"])
            if (!(o.is_object() && ClassOf(o) == "BlueprintPosition")) kept.push_back(std::move(o));
        layer["objects"] = std::move(kept);
    }
    if (!positions) {
        long long layerId = Num(map, "nextlayerid", 1LL);
        for (const json& layer : *layers)
            if (layer.is_object() && layer.contains("id") && layer["id"].is_number_integer())
                layerId = std::max(layerId, layer["id"].get<long long>() + 1);
        layers->push_back({{"id", layerId},
                           {"name", BLUEPRINT_POSITIONS_LAYER},
                           {"type", "objectgroup"},
                           {"draworder", "topdown"},
                           {"opacity", 1},
                           {"visible", true},
                           {"x", 0},
                           {"y", 0},
                           {"objects", json::array()}});
        map["nextlayerid"] = layerId + 1;
        positions = &layers->back();
    }
    for (json& p : written) (*positions)["objects"].push_back(std::move(p));
    map["nextobjectid"] = nextId;

    BlueprintWriteResult result;
    result.ok = true;
    result.positionsWritten = counter;
    result.mapText = map.dump(1);
    result.mapText += '\n';
    return result;
}

} // namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter
