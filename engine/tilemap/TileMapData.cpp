#include "engine/tilemap/TileMapData.h"

#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace engine::tilemap {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int MAX_SIDE = 4096;
constexpr long long MAX_CELLS = 1 << 20;
constexpr int MAX_GROUP_DEPTH = 8;
constexpr uint32_t FLIP_FLAGS = 0xF0000000u; // horizontal, vertical, diagonal, hexagonal-rotation

// Data files go through the shared reader, which caps size and nesting before parsing.
bool ReadText(const std::string& path, std::string& out, std::string& error) {
    assets::DataErrors errors;
    auto text = assets::JsonReader::ReadText(path, path, errors, assets::JsonLimits{}.maxBytes);
    if (!text) return error = errors.Text(), false;
    out = std::move(*text);
    return true;
}

bool ParseJson(std::string_view text, const std::string& file, json& out, std::string& error) {
    assets::DataErrors errors;
    auto doc = assets::JsonReader::Parse(text, file, errors);
    if (!doc) return error = errors.Text(), false;
    out = std::move(*doc);
    return true;
}

bool IsInt(const json& j) { return j.is_number_integer() || j.is_number_unsigned(); }

bool Base64Decode(std::string_view in, std::vector<uint8_t>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (char c : in) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int v = value(c);
        if (v < 0 || padding) return false;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return true;
}

} // namespace

const Property* MapObject::FindProperty(std::string_view n) const {
    for (auto& p : properties)
        if (p.name == n) return &p;
    return nullptr;
}

const TileLayer* TileMapData::FindTileLayer(std::string_view n) const {
    for (auto& l : _tileLayers)
        if (l.name == n) return &l;
    return nullptr;
}

CellPos TileMapData::LocalToCell(Vec2 p) {
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

bool TileMapData::IsSolid(CellPos c) const {
    const TileLayer& g = Ground();
    const int col = c.x, row = -c.y - 1;
    if (col < 0 || row < 0 || col >= g.width || row >= g.height) return false;
    return g.At(col, row) != 0;
}

/// Reads one map; every check names the file and the place.
class TileMapParser {
public:
    TileMapParser(const std::string& path, const TileMapLoadOptions& options, std::string& error)
        : _path(path), _options(options), _error(error) {}

    bool Run(std::string_view text, TileMapData& map) {
        json doc;
        if (!ParseJson(text, _path, doc, _error)) return false;
        if (!doc.is_object()) return Fail("the map is not a JSON object");
        if (doc.value("infinite", false) == true) return Fail("infinite maps are not supported");
        if (auto o = doc.find("orientation"); o != doc.end() && *o != "orthogonal")
            return Fail("only orthogonal maps are supported");
        if (!PositiveInt(doc, "width", MAX_SIDE, map._width) || !PositiveInt(doc, "height", MAX_SIDE, map._height) ||
            !PositiveInt(doc, "tilewidth", MAX_SIDE, map._tileWidth) ||
            !PositiveInt(doc, "tileheight", MAX_SIDE, map._tileHeight))
            return false;
        if (static_cast<long long>(map._width) * map._height > MAX_CELLS) return Fail("the map has too many cells");
        _map = &map;
        if (!Properties(doc, "map", map._properties)) return false;
        if (auto ts = doc.find("tilesets"); ts != doc.end()) {
            if (!ts->is_array()) return Fail("\"tilesets\" must be an array");
            for (size_t i = 0; i < ts->size(); ++i)
                if (!ReadTileset((*ts)[i], i)) return false;
        }
        auto layers = doc.find("layers");
        if (layers == doc.end() || !layers->is_array()) return Fail("\"layers\" must be an array");
        if (!Layers(*layers, 0)) return false;
        auto ground = std::find_if(map._tileLayers.begin(), map._tileLayers.end(),
                                   [&](const TileLayer& l) { return l.name == _options.groundLayer; });
        if (ground == map._tileLayers.end()) return Fail("no tile layer named \"" + _options.groundLayer + "\"");
        map._groundIndex = static_cast<size_t>(ground - map._tileLayers.begin());
        return true;
    }

private:
    bool Fail(const std::string& what) {
        _error = _path + ": " + what;
        return false;
    }

    bool PositiveInt(const json& j, const char* key, int max, int& out, const std::string& where = "map") {
        auto it = j.find(key);
        if (it == j.end() || !IsInt(*it) || *it < 1 || *it > max)
            return Fail(where + " field \"" + key + "\" must be a whole number from 1 to " + std::to_string(max));
        out = it->get<int>();
        return true;
    }

    bool Properties(const json& owner, const std::string& where, std::vector<Property>& out) {
        auto it = owner.find("properties");
        if (it == owner.end()) return true;
        if (!it->is_array()) return Fail(where + ": \"properties\" must be an array");
        for (const json& p : *it) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
                return Fail(where + ": a property needs a name and a value");
            Property prop;
            prop.name = p["name"].get<std::string>();
            const std::string field = where + " property \"" + prop.name + "\"";
            prop.type = "string";
            if (auto t = p.find("type"); t != p.end()) {
                if (!t->is_string()) return Fail(field + ": \"type\" must be a string");
                prop.type = t->get<std::string>();
            }
            prop.value = p["value"];
            const json& v = prop.value;
            bool ok;
            if (prop.type == "string" || prop.type == "color" || prop.type == "file") ok = v.is_string();
            else if (prop.type == "int" || prop.type == "object") ok = IsInt(v);
            else if (prop.type == "float") ok = v.is_number() && std::isfinite(v.get<double>());
            else if (prop.type == "bool") ok = v.is_boolean();
            else if (prop.type == "class") ok = v.is_object();
            else return Fail(field + ": unknown property type \"" + prop.type + "\"");
            if (!ok) return Fail(field + ": value does not match its type \"" + prop.type + "\"");
            out.push_back(std::move(prop));
        }
        return true;
    }

    bool ReadTileset(const json& entry, size_t index) {
        const std::string where = "tileset " + std::to_string(index);
        if (!entry.is_object()) return Fail(where + " is not an object");
        Tileset ts;
        int firstGid = 0;
        if (!PositiveInt(entry, "firstgid", 1 << 28, firstGid, where)) return false;
        ts.firstGid = static_cast<uint32_t>(firstGid);
        const json* def = &entry;
        json external;
        if (auto src = entry.find("source"); src != entry.end()) {
            if (!src->is_string()) return Fail(where + ": \"source\" must be a string");
            ts.source = src->get<std::string>();
            std::string file;
            if (!ResolveInsideRoot(ts.source, file)) return Fail(where + ": \"" + ts.source + "\" lies outside the level folder");
            std::string text;
            if (!ReadText(file, text, _error)) return false;
            if (!ParseJson(text, file, external, _error)) return false;
            if (!external.is_object()) {
                _error = file + ": the tileset is not a JSON object";
                return false;
            }
            def = &external;
        }
        if (!PositiveInt(*def, "tilecount", 1 << 24, ts.tileCount, where) ||
            !PositiveInt(*def, "tilewidth", MAX_SIDE, ts.tileWidth, where) ||
            !PositiveInt(*def, "tileheight", MAX_SIDE, ts.tileHeight, where))
            return false;
        ts.columns = def->contains("columns") && IsInt((*def)["columns"]) ? (*def)["columns"].get<int>() : 0;
        if (def->contains("name") && (*def)["name"].is_string()) ts.name = (*def)["name"].get<std::string>();
        if (def->contains("image") && (*def)["image"].is_string()) ts.image = (*def)["image"].get<std::string>();
        _map->_tilesets.push_back(std::move(ts));
        return true;
    }

    bool ResolveInsideRoot(const std::string& source, std::string& out) {
        const fs::path mapDir = fs::path(_path).parent_path();
        const fs::path root = fs::weakly_canonical(_options.root.empty() ? mapDir : fs::path(_options.root));
        if (fs::path(source).is_absolute()) return false;
        const fs::path file = fs::weakly_canonical(mapDir / source);
        auto rel = file.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..") return false;
        out = file.string();
        return true;
    }

    bool KnownGid(uint32_t gid) const {
        for (auto& ts : _map->_tilesets)
            if (gid >= ts.firstGid && gid < ts.firstGid + static_cast<uint32_t>(ts.tileCount)) return true;
        return false;
    }

    bool Layers(const json& layers, int depth) {
        if (depth > MAX_GROUP_DEPTH) return Fail("layer groups are nested too deeply");
        for (size_t i = 0; i < layers.size(); ++i) {
            const json& l = layers[i];
            if (!l.is_object() || !l.contains("type") || !l["type"].is_string())
                return Fail("layer " + std::to_string(i) + " has no type");
            const std::string name = l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : "";
            const std::string type = l["type"].get<std::string>();
            const std::string where = "layer \"" + name + "\"";
            if (type == "tilelayer") {
                if (!TileLayerOf(l, name, where)) return false;
            } else if (type == "objectgroup") {
                if (!ObjectLayerOf(l, name, where)) return false;
            } else if (type == "group") {
                if (!l.contains("layers") || !l["layers"].is_array()) return Fail(where + ": a group needs \"layers\"");
                if (!Layers(l["layers"], depth + 1)) return false;
            } // image layers carry nothing the game reads
        }
        return true;
    }

    bool TileLayerOf(const json& l, const std::string& name, const std::string& where) {
        TileLayer layer;
        layer.name = name;
        if (!PositiveInt(l, "width", MAX_SIDE, layer.width, where) || !PositiveInt(l, "height", MAX_SIDE, layer.height, where))
            return false;
        if (l.contains("chunks")) return Fail(where + ": chunked (infinite) layers are not supported");
        const size_t expected = static_cast<size_t>(layer.width) * layer.height;
        if (expected > static_cast<size_t>(MAX_CELLS)) return Fail(where + " has too many cells");
        auto data = l.find("data");
        if (data == l.end()) return Fail(where + " has no tile data");
        if (auto c = l.find("compression"); c != l.end() && !(c->is_string() && c->get<std::string>().empty()))
            return Fail(where + ": compressed tile data is not supported; save the map with uncompressed base64 or CSV");
        const std::string encoding = l.value("encoding", std::string("csv"));
        std::vector<uint32_t> raw;
        if (encoding == "csv") {
            if (!data->is_array()) return Fail(where + ": tile data must be an array of numbers");
            raw.reserve(data->size());
            for (const json& v : *data) {
                if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<long long>() >= 0))
                    return Fail(where + ": tile data holds something other than a tile number");
                if (v.get<unsigned long long>() > 0xFFFFFFFFull) return Fail(where + ": tile number out of range");
                raw.push_back(v.get<uint32_t>());
            }
        } else if (encoding == "base64") {
            if (!data->is_string()) return Fail(where + ": base64 tile data must be a string");
            std::vector<uint8_t> bytes;
            if (!Base64Decode(data->get<std::string>(), bytes)) return Fail(where + ": tile data is not valid base64");
            if (bytes.size() % 4 != 0) return Fail(where + ": base64 tile data is not a whole number of tiles");
            for (size_t i = 0; i < bytes.size(); i += 4)
                raw.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                              uint32_t(bytes[i + 3]) << 24);
        } else {
            return Fail(where + ": unknown tile data encoding \"" + encoding + "\"");
        }
        if (raw.size() != expected)
            return Fail(where + ": tile data has " + std::to_string(raw.size()) + " entries, expected " +
                        std::to_string(expected) + " (" + std::to_string(layer.width) + " x " +
                        std::to_string(layer.height) + ")");
        layer.tiles.resize(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) {
            const uint32_t gid = raw[i] & ~FLIP_FLAGS;
            if (gid != 0 && !KnownGid(gid))
                return Fail(where + ": tile " + std::to_string(gid) + " at column " + std::to_string(i % layer.width) +
                            ", row " + std::to_string(i / layer.width) + " belongs to no tileset");
            layer.tiles[i] = gid;
        }
        if (!Properties(l, where, layer.properties)) return false;
        _map->_tileLayers.push_back(std::move(layer));
        return true;
    }

    bool Number(const json& o, const char* key, float& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            return Fail(where + ": \"" + key + "\" must be a finite number");
        out = it->get<float>();
        return true;
    }

    bool ObjectLayerOf(const json& l, const std::string& name, const std::string& where) {
        ObjectLayer layer;
        layer.name = name;
        if (!Properties(l, where, layer.properties)) return false;
        auto objects = l.find("objects");
        if (objects != l.end() && !objects->is_array()) return Fail(where + ": \"objects\" must be an array");
        if (objects != l.end())
            for (const json& o : *objects) {
                if (!o.is_object()) return Fail(where + ": an object is not a JSON object");
                MapObject obj;
                obj.id = o.contains("id") && IsInt(o["id"]) ? o["id"].get<int>() : 0;
                obj.name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
                const std::string at = where + " object " + std::to_string(obj.id) +
                                       (obj.name.empty() ? "" : " \"" + obj.name + "\"");
                if (o.contains("template"))
                    return Fail(at + ": uses an object template file; export the map with templates detached");
                for (const char* key : {"class", "type"})
                    if (auto c = o.find(key); c != o.end() && c->is_string() && obj.className.empty())
                        obj.className = c->get<std::string>();
                if (!_options.knownClasses.empty() &&
                    std::find(_options.knownClasses.begin(), _options.knownClasses.end(), obj.className) ==
                        _options.knownClasses.end())
                    return Fail(at + ": unknown object class \"" + obj.className + "\"");
                float x = 0, y = 0, w = 0, h = 0, rot = 0;
                if (!Number(o, "x", x, at) || !Number(o, "y", y, at) || !Number(o, "width", w, at) ||
                    !Number(o, "height", h, at) || !Number(o, "rotation", rot, at))
                    return false;
                if (w < 0 || h < 0) return Fail(at + ": negative size");
                if (auto g = o.find("gid"); g != o.end()) {
                    if (!IsInt(*g) || *g < 0 || g->get<unsigned long long>() > 0xFFFFFFFFull)
                        return Fail(at + ": \"gid\" must be a tile number");
                    obj.gid = g->get<uint32_t>() & ~FLIP_FLAGS;
                }
                const float tw = static_cast<float>(_map->_tileWidth), th = static_cast<float>(_map->_tileHeight);
                obj.position = {x / tw, -y / th};
                obj.size = {w / tw, h / th};
                obj.rotation = rot == 0 ? 0 : -rot;
                // Rectangles hang down from their position, tile objects stand up from it.
                const Vec2 toCenter = obj.gid ? Vec2{obj.size.x / 2, obj.size.y / 2} : Vec2{obj.size.x / 2, -obj.size.y / 2};
                obj.center = obj.position + toCenter.Rotated(obj.rotation);
                if (!Properties(o, at, obj.properties)) return false;
                layer.objects.push_back(std::move(obj));
            }
        _map->_objectLayers.push_back(std::move(layer));
        return true;
    }

    const std::string& _path;
    const TileMapLoadOptions& _options;
    std::string& _error;
    TileMapData* _map = nullptr;
};

std::optional<TileMapData> TileMapData::Parse(std::string_view text, const std::string& path,
                                              const TileMapLoadOptions& options, std::string& error) {
    TileMapData map;
    TileMapParser parser(path, options, error);
    if (!parser.Run(text, map)) return std::nullopt;
    return map;
}

std::optional<TileMapData> TileMapData::Load(const std::string& path, const TileMapLoadOptions& options,
                                             std::string& error) {
    std::string text;
    if (!ReadText(path, text, error)) return std::nullopt;
    return Parse(text, path, options, error);
}

std::vector<std::vector<Vec2>> TileMapData::GroundOutlines() const {
    // Every exposed cell side becomes an edge with the solid cell on its left; edges chain into loops.
    struct Edge {
        CellPos from, to;
        bool used = false;
    };
    std::vector<Edge> edges;
    const CellBounds b = GetCellBounds();
    for (int y = b.yMin; y < b.yMax; ++y)
        for (int x = b.xMin; x < b.xMax; ++x) {
            if (!IsSolid({x, y})) continue;
            if (!IsSolid({x, y - 1})) edges.push_back({{x, y}, {x + 1, y}});
            if (!IsSolid({x + 1, y})) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
            if (!IsSolid({x, y + 1})) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
            if (!IsSolid({x - 1, y})) edges.push_back({{x, y + 1}, {x, y}});
        }
    auto key = [](CellPos p) { return (static_cast<int64_t>(p.x) << 32) ^ static_cast<uint32_t>(p.y); };
    std::multimap<int64_t, size_t> outgoing;
    for (size_t i = 0; i < edges.size(); ++i) outgoing.emplace(key(edges[i].from), i);

    std::vector<std::vector<Vec2>> loops;
    for (size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used) continue;
        std::vector<CellPos> corners;
        size_t current = start;
        while (!edges[current].used) {
            Edge& e = edges[current];
            e.used = true;
            corners.push_back(e.from);
            const CellPos dir{e.to.x - e.from.x, e.to.y - e.from.y};
            // Where two solid cells touch only at a corner, turn left so each keeps its own outline.
            size_t next = SIZE_MAX;
            int bestTurn = -2;
            auto [lo, hi] = outgoing.equal_range(key(e.to));
            for (auto it = lo; it != hi; ++it) {
                const Edge& n = edges[it->second];
                if (n.used && it->second != start) continue;
                const CellPos nd{n.to.x - n.from.x, n.to.y - n.from.y};
                const int turn = dir.x * nd.y - dir.y * nd.x; // +1 left, 0 straight, -1 right
                if (turn > bestTurn) {
                    bestTurn = turn;
                    next = it->second;
                }
            }
            if (next == SIZE_MAX) break;
            current = next;
        }
        // Drop corners in the middle of straight runs.
        std::vector<Vec2> loop;
        const size_t n = corners.size();
        for (size_t i = 0; i < n; ++i) {
            CellPos prev = corners[(i + n - 1) % n], here = corners[i], next = corners[(i + 1) % n];
            const int cross = (here.x - prev.x) * (next.y - here.y) - (here.y - prev.y) * (next.x - here.x);
            if (cross != 0) loop.push_back(CellToLocal(here));
        }
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

} // namespace engine::tilemap
