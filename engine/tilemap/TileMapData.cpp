/*
 * Turns the JSON text of an orthogonal tile map into a checked TileMapData and answers questions
 * about it: which cell holds a point, whether a cell is solid, and what outlines surround the
 * ground. Load reads the text and hands it to Parse, which runs one TileMapParser over it. The
 * parser takes header, tilesets and layers in that order, since the header's tile size scales the
 * objects and the tilesets decide which tile numbers are valid. Reading stops at the first
 * failure, and the caller then gets no map.
 */
#include "engine/tilemap/TileMapData.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/PathRules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace engine::tilemap {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int MAX_SIDE = 4096;
// Needed beside MAX_SIDE, because 4096 x 4096 would be sixteen times this limit; 1024 x 1024 just
// fits.
constexpr long long MAX_CELLS = 1 << 20;
// Bounds the recursion of Layers: eight groups inside one another pass, a ninth fails.
constexpr int MAX_GROUP_DEPTH = 8;
constexpr uint32_t FLIP_FLAGS = 0xF0000000u; // horizontal, vertical, diagonal, hexagonal-rotation

// Appends the decoded bytes to `out`, which may hold part of them when the result is false. Each
// character adds six bits and a byte leaves as soon as eight are waiting: "AQAAAA==" gives 1, 0,
// 0, 0, and the four bits left at the end are dropped.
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
        // Padding may only end the text, so a digit after '=' is as wrong as a foreign character.
        const int v = value(c);
        if (v < 0 || padding) return false;
        // `acc` is not cleared between bytes: old bits shift out at the top, which is well defined
        // for an unsigned type, and the mask below picks the current byte.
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

// Names are not checked for duplicates, so the first match wins. The pointer leads into
// `properties` and is good only until that vector changes.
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

// Rounds down instead of casting, because a cast goes toward zero and would put y = -0.25 in cell
// 0. Floor gives -1, which is the map's top row.
CellPos TileMapData::LocalToCell(Vec2 p) {
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

bool TileMapData::IsSolid(CellPos c) const {
    const TileLayer& g = Ground();
    // Cell y grows upward from the map's top edge while rows count down from it: y = -1 is row 0
    // and y = -3 is row 2.
    const int col = c.x, row = -c.y - 1;
    // Anything outside the layer counts as open, which is what lets GroundOutlines close its loops
    // along the map's border.
    if (col < 0 || row < 0 || col >= g.width || row >= g.height) return false;
    return g.At(col, row) != 0;
}

/// Reads one map through the shared cursor; every check names the file and the field.
class TileMapParser {
public:
    TileMapParser(const std::string& path, const TileMapLoadOptions& options, assets::DataErrors& errors)
        : _path(path), _options(options), _errors(errors) {}

    // Fills `map` step by step, so after a false result it may be partly filled and must be thrown
    // away, as Parse does.
    bool Run(std::string_view text, TileMapData& map) {
        auto parsed = assets::JsonReader::Parse(text, _path, _errors);
        if (!parsed) return false;
        const Cursor doc(*parsed, _path, _errors);
        if (!doc.IsObject()) return doc.Fail("the map is not a JSON object");
        if (doc.Has("infinite")) {
            auto infinite = doc["infinite"].AsBool();
            if (!infinite) return false;
            if (*infinite) return doc.FailAt("infinite", "infinite maps are not supported");
        }
        if (doc.Has("orientation")) {
            auto o = doc["orientation"].AsString();
            if (!o) return false;
            if (*o != "orthogonal") return doc.FailAt("orientation", "only orthogonal maps are supported");
        }
        // The lower limit of 1 also protects ObjectLayerOf, which divides by the tile size.
        if (!PositiveInt(doc, "width", MAX_SIDE, map._width) || !PositiveInt(doc, "height", MAX_SIDE, map._height) ||
            !PositiveInt(doc, "tilewidth", MAX_SIDE, map._tileWidth) ||
            !PositiveInt(doc, "tileheight", MAX_SIDE, map._tileHeight))
            return false;
        if (static_cast<long long>(map._width) * map._height > MAX_CELLS) return doc.Fail("the map has too many cells");
        // Must be set before the tilesets and layers are read, as their readers store into the map
        // through this pointer.
        _map = &map;
        if (!Properties(doc, map._properties)) return false;
        // Has to come before the layers: KnownGid looks tile numbers up in the tilesets gathered
        // here.
        if (doc.Has("tilesets")) {
            const Cursor ts = doc["tilesets"];
            if (!ts.ExpectArray()) return false;
            for (size_t i = 0; i < ts.Size(); ++i)
                if (!ReadTileset(ts.At(i))) return false;
        }
        const Cursor layers = doc["layers"];
        if (!layers.IsArray()) return doc.FailAt("layers", "\"layers\" must be an array");
        if (!Layers(layers, 0)) return false;
        // Layers inside groups are in this list too, so the ground layer may sit in a group. If
        // two share the name, the first in file order is taken.
        auto ground = std::find_if(map._tileLayers.begin(), map._tileLayers.end(),
                                   [&](const TileLayer& l) { return l.name == _options.groundLayer; });
        if (ground == map._tileLayers.end())
            return doc.FailAt("layers", "no tile layer named \"" + _options.groundLayer + "\"");
        // Kept as an index, which stays right when the map is copied or moved.
        map._groundIndex = static_cast<size_t>(ground - map._tileLayers.begin());
        return true;
    }

private:
    using Cursor = assets::JsonCursor;

    // Leaves `out` as it was on failure. A missing key gets its own message, naming the range that
    // is wanted.
    static bool PositiveInt(const Cursor& owner, const char* key, int max, int& out) {
        if (!owner.Has(key)) return owner.FailAt(key, "missing: a whole number from 1 to " + std::to_string(max));
        auto v = owner[key].AsInt(1, max);
        if (v) out = *v;
        return v.has_value();
    }

    // Having no properties is fine and adds nothing. Otherwise each entry is checked against its
    // stated type before it is appended.
    bool Properties(const Cursor& owner, std::vector<Property>& out) {
        if (!owner.Has("properties")) return true;
        const Cursor list = owner["properties"];
        if (!list.IsArray()) return list.Fail("\"properties\" must be an array");
        for (size_t i = 0; i < list.Size(); ++i) {
            const Cursor p = list.At(i);
            if (!p.IsObject() || !p["name"].Value().is_string() || !p.Has("value"))
                return p.Fail("a property needs a name and a value");
            Property prop;
            prop.name = *p["name"].AsString();
            const Cursor field = p["value"];
            // An entry without a type is taken as a string, so a bare number with no type is
            // refused below.
            prop.type = "string";
            if (p.Has("type")) {
                auto t = p["type"].AsString();
                if (!t) return false;
                prop.type = *t;
            }
            const std::string what =
                "property \"" + prop.name + "\": value does not match its type \"" + prop.type + "\"";
            const json& v = field.Value();
            bool ok;
            if (prop.type == "string" || prop.type == "color" || prop.type == "file")
                ok = v.is_string();
            else if (prop.type == "int" || prop.type == "object")
                ok = v.is_number() && field.AsInt().has_value();
            else if (prop.type == "float")
                ok = v.is_number() && field.AsFloat().has_value();
            else if (prop.type == "bool")
                ok = v.is_boolean();
            else if (prop.type == "class")
                ok = v.is_object();
            else
                return p.FailAt("type", "property \"" + prop.name + "\": unknown property type \"" + prop.type + "\"");
            if (!ok) return field.Fail(what);
            // Copied, because `v` points into the parsed document, which is gone once Run returns.
            prop.value = v;
            out.push_back(std::move(prop));
        }
        return true;
    }

    // The first tile number always comes from the map's own entry; the remaining fields come from
    // the external file if the entry names one, else from the entry itself.
    bool ReadTileset(const Cursor& entry) {
        if (!entry.ExpectObject()) return false;
        Tileset ts;
        int firstGid = 0;
        if (!PositiveInt(entry, "firstgid", 1 << 28, firstGid)) return false;
        ts.firstGid = static_cast<uint32_t>(firstGid);
        // Declared outside the block below because `def` is built from them and is still read
        // after the block ends.
        std::optional<json> external;
        std::string externalFile;
        if (entry.Has("source")) {
            auto src = entry["source"].AsString();
            if (!src) return false;
            ts.source = *src;
            // A map from anywhere (an author's file) may only pull in tilesets from its own folder.
            auto file = assets::ResolveInsideFolder(fs::path(_path).parent_path(), ts.source);
            if (!file)
                return entry.FailAt("source", "\"" + ts.source.substr(0, 200) + "\" lies outside the level folder");
            externalFile = file->string();
            external = assets::JsonReader::ReadFile(*file, externalFile, _errors);
            if (!external) return false;
        }
        const Cursor def = external ? Cursor(*external, externalFile, _errors) : entry;
        if (!def.ExpectObject()) return false;
        if (!PositiveInt(def, "tilecount", 1 << 24, ts.tileCount) ||
            !PositiveInt(def, "tilewidth", MAX_SIDE, ts.tileWidth) ||
            !PositiveInt(def, "tileheight", MAX_SIDE, ts.tileHeight) ||
            !assets::ReadMember(def, "columns", ts.columns, 0, MAX_SIDE) || !assets::ReadMember(def, "name", ts.name) ||
            !assets::ReadMember(def, "image", ts.image))
            return false;
        _map->_tilesets.push_back(std::move(ts));
        return true;
    }

    // Each tileset covers a half-open range: with firstGid 1 and 64 tiles, 64 belongs to it and 65
    // does not. The limits in ReadTileset keep the sum within 32 bits.
    bool KnownGid(uint32_t gid) const {
        for (auto& ts : _map->_tilesets)
            if (gid >= ts.firstGid && gid < ts.firstGid + static_cast<uint32_t>(ts.tileCount)) return true;
        return false;
    }

    // Flattens the layer tree: the children of a group land in the same two lists as top-level
    // layers, in file order, and nothing of the group itself is kept. Layers of other types are
    // passed over without an error.
    bool Layers(const Cursor& layers, int depth) {
        if (depth > MAX_GROUP_DEPTH) return layers.Fail("layer groups are nested too deeply");
        for (size_t i = 0; i < layers.Size(); ++i) {
            const Cursor l = layers.At(i);
            if (!l.IsObject() || !l["type"].Value().is_string()) return l.Fail("the layer has no type");
            std::string name;
            if (!assets::ReadMember(l, "name", name)) return false;
            const std::string type = *l["type"].AsString();
            if (type == "tilelayer") {
                if (!TileLayerOf(l, name)) return false;
            } else if (type == "objectgroup") {
                if (!ObjectLayerOf(l, name)) return false;
            } else if (type == "group") {
                if (!l["layers"].IsArray()) return l.FailAt("layers", "a group needs \"layers\"");
                if (!Layers(l["layers"], depth + 1)) return false;
            } // image layers carry nothing the game reads
        }
        return true;
    }

    // Checks everything on a local layer and appends it last, so the map holds only layers that
    // passed.
    bool TileLayerOf(const Cursor& l, const std::string& name) {
        TileLayer layer;
        layer.name = name;
        const std::string where = "layer \"" + name + "\"";
        if (!PositiveInt(l, "width", MAX_SIDE, layer.width) || !PositiveInt(l, "height", MAX_SIDE, layer.height))
            return false;
        if (l.Has("chunks")) return l.FailAt("chunks", "chunked (infinite) layers are not supported");
        const size_t expected = static_cast<size_t>(layer.width) * layer.height;
        if (expected > static_cast<size_t>(MAX_CELLS)) return l.Fail(where + " has too many cells");
        if (!l.Has("data")) return l.Fail(where + " has no tile data");
        const Cursor data = l["data"];
        if (l.Has("compression")) {
            const json& c = l["compression"].Value();
            // An empty string is how an uncompressed layer may state its compression; any other
            // value is refused.
            if (!(c.is_string() && c.get_ref<const std::string&>().empty()))
                return l.FailAt("compression", "compressed tile data is not supported; save the map with "
                                               "uncompressed base64 or CSV");
        }
        // The starting value serves layers that state no encoding.
        std::string encoding = "csv";
        if (!assets::ReadMember(l, "encoding", encoding)) return false;
        std::vector<uint32_t> raw;
        if (encoding == "csv") {
            if (!data.IsArray()) return data.Fail("tile data must be an array of numbers");
            raw.reserve(data.Size());
            for (size_t i = 0; i < data.Size(); ++i) {
                auto gid = data.At(i).AsUInt32();
                if (!gid) return false;
                raw.push_back(*gid);
            }
        } else if (encoding == "base64") {
            auto text = data.AsString();
            if (!text) return false;
            std::vector<uint8_t> bytes;
            if (!Base64Decode(*text, bytes)) return data.Fail("tile data is not valid base64");
            if (bytes.size() % 4 != 0) return data.Fail("base64 tile data is not a whole number of tiles");
            // Four bytes make one tile number, lowest byte first whatever the machine's byte
            // order: 5, 1, 0, 0 gives 261. The casts come before the shifts so that a high top
            // byte is not shifted into an int's sign bit.
            for (size_t i = 0; i < bytes.size(); i += 4)
                raw.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                              uint32_t(bytes[i + 3]) << 24);
        } else {
            return l.FailAt("encoding", "unknown tile data encoding \"" + encoding.substr(0, 40) + "\"");
        }
        // An exact count is what makes each column and row within the layer's size a valid lookup:
        // 30 x 20 needs 600 entries.
        if (raw.size() != expected)
            return data.Fail(where + ": tile data has " + std::to_string(raw.size()) + " entries, expected " +
                             std::to_string(expected) + " (" + std::to_string(layer.width) + " x " +
                             std::to_string(layer.height) + ")");
        layer.tiles.resize(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) {
            // Flips are dropped for good here: 0x80000005 is stored as 5. Zero means an empty cell
            // and needs no tileset.
            const uint32_t gid = raw[i] & ~FLIP_FLAGS;
            if (gid != 0 && !KnownGid(gid))
                return data.Fail(where + ": tile " + std::to_string(gid) + " at column " +
                                 std::to_string(i % layer.width) + ", row " + std::to_string(i / layer.width) +
                                 " belongs to no tileset");
            layer.tiles[i] = gid;
        }
        if (!Properties(l, layer.properties)) return false;
        _map->_tileLayers.push_back(std::move(layer));
        return true;
    }

    // Converts each object from the file's units, with y downward, to tiles with y upward. Like
    // tile layers, the layer is appended only when complete.
    bool ObjectLayerOf(const Cursor& l, const std::string& name) {
        ObjectLayer layer;
        layer.name = name;
        if (!Properties(l, layer.properties)) return false;
        if (l.Has("objects") && !l["objects"].IsArray()) return l.FailAt("objects", "\"objects\" must be an array");
        const Cursor objects = l["objects"];
        for (size_t i = 0; i < objects.Size(); ++i) {
            const Cursor o = objects.At(i);
            if (!o.IsObject()) return o.Fail("an object is not a JSON object");
            MapObject obj;
            if (!assets::ReadMember(o, "id", obj.id) || !assets::ReadMember(o, "name", obj.name)) return false;
            const std::string at =
                "object " + std::to_string(obj.id) + (obj.name.empty() ? "" : " \"" + obj.name.substr(0, 60) + "\"");
            if (o.Has("template"))
                return o.FailAt("template",
                                at + ": uses an object template file; export the map with templates detached");
            // "class" is tried first, and "type" counts only if that left the name empty.
            for (const char* key : {"class", "type"})
                if (o[key].Value().is_string() && obj.className.empty()) obj.className = *o[key].AsString();
            // An empty list turns this check off. With a list, an object that has no class is
            // refused too, unless the list holds an empty name.
            if (!_options.knownClasses.empty() && std::find(_options.knownClasses.begin(), _options.knownClasses.end(),
                                                            obj.className) == _options.knownClasses.end())
                return o.Fail(at + ": unknown object class \"" + obj.className.substr(0, 60) + "\"");
            float x = 0, y = 0, w = 0, h = 0, rot = 0;
            constexpr float FAR = 1e7f; // far beyond any map; keeps every later sum finite
            if (!assets::ReadMember(o, "x", x, -FAR, FAR) || !assets::ReadMember(o, "y", y, -FAR, FAR) ||
                !assets::ReadMember(o, "width", w, 0, FAR) || !assets::ReadMember(o, "height", h, 0, FAR) ||
                !assets::ReadMember(o, "rotation", rot, -FAR, FAR))
                return false;
            if (o.Has("gid")) {
                auto gid = o["gid"].AsUInt32();
                if (!gid) return false;
                obj.gid = *gid & ~FLIP_FLAGS;
            }
            const float tw = static_cast<float>(_map->_tileWidth), th = static_cast<float>(_map->_tileHeight);
            // With 16 x 16 tiles, x = 48 and y = 32 become (3, -2).
            obj.position = {x / tw, -y / th};
            obj.size = {w / tw, h / th};
            // Flipping the y axis reverses the sense of rotation, hence the minus sign; the test
            // keeps an unrotated object at 0 instead of -0.
            obj.rotation = rot == 0 ? 0 : -rot;
            // Rectangles hang down from their position, tile objects stand up from it.
            const Vec2 toCenter =
                obj.gid ? Vec2{obj.size.x / 2, obj.size.y / 2} : Vec2{obj.size.x / 2, -obj.size.y / 2};
            // The offset turns with the object because the position is its pivot. Unrotated at (3,
            // -2) with size 2 x 1, a rectangle is centred on (4, -2.5) and a tile object on (4,
            // -1.5).
            obj.center = obj.position + toCenter.Rotated(obj.rotation);
            if (!Properties(o, obj.properties)) return false;
            layer.objects.push_back(std::move(obj));
        }
        _map->_objectLayers.push_back(std::move(layer));
        return true;
    }

    // References to the caller's arguments, so a parser must not outlive the call that made it.
    const std::string& _path;
    const TileMapLoadOptions& _options;
    assets::DataErrors& _errors;
    TileMapData* _map = nullptr;
};

// `path` matters even when the text is already in memory: messages name it, and external tilesets
// are looked up in its folder.
std::optional<TileMapData> TileMapData::Parse(std::string_view text, const std::string& path,
                                              const TileMapLoadOptions& options, assets::DataErrors& errors) {
    TileMapData map;
    TileMapParser parser(path, options, errors);
    if (!parser.Run(text, map)) return std::nullopt;
    return map;
}

std::optional<TileMapData> TileMapData::Load(const std::string& path, const TileMapLoadOptions& options,
                                             assets::DataErrors& errors) {
    auto text = assets::JsonReader::ReadText(path, path, errors, assets::JsonLimits{}.maxBytes);
    if (!text) return std::nullopt;
    return Parse(*text, path, options, errors);
}

// Collects the problems in a local list and hands them over as text. `error` is left untouched on
// success, so test the result, not the string.
std::optional<TileMapData> TileMapData::Parse(std::string_view text, const std::string& path,
                                              const TileMapLoadOptions& options, std::string& error) {
    assets::DataErrors errors;
    auto map = Parse(text, path, options, errors);
    if (!map) error = errors.Text();
    return map;
}

std::optional<TileMapData> TileMapData::Load(const std::string& path, const TileMapLoadOptions& options,
                                             std::string& error) {
    assets::DataErrors errors;
    auto map = Load(path, options, errors);
    if (!map) error = errors.Text();
    return map;
}

// Returns closed loops in map units, not world space. With solid ground on the left of every edge,
// outer outlines run counterclockwise and the outlines of holes clockwise.
std::vector<std::vector<Vec2>> TileMapData::GroundOutlines() const {
    // Every exposed cell side becomes an edge with the solid cell on its left; edges chain into loops.
    struct Edge {
        // These are grid corners, not cells, although they share the type.
        CellPos from, to;
        bool used = false;
    };
    std::vector<Edge> edges;
    const CellBounds b = GetCellBounds();
    for (int y = b.yMin; y < b.yMax; ++y)
        for (int x = b.xMin; x < b.xMax; ++x) {
            if (!IsSolid({x, y})) continue;
            // A side between two solid cells yields no edge, so neighbours merge: two cells side
            // by side give six edges, not eight.
            if (!IsSolid({x, y - 1})) edges.push_back({{x, y}, {x + 1, y}});
            if (!IsSolid({x + 1, y})) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
            if (!IsSolid({x, y + 1})) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
            if (!IsSolid({x - 1, y})) edges.push_back({{x, y + 1}, {x, y}});
        }
    // Packs x into the upper half and y into the lower. Without the unsigned cast a negative y
    // would be sign-extended and flip the bits of x.
    auto key = [](CellPos p) { return (static_cast<int64_t>(p.x) << 32) ^ static_cast<uint32_t>(p.y); };
    // A multimap, because two edges leave a corner where solid cells touch only diagonally.
    std::multimap<int64_t, size_t> outgoing;
    for (size_t i = 0; i < edges.size(); ++i) outgoing.emplace(key(edges[i].from), i);

    std::vector<std::vector<Vec2>> loops;
    // Each edge is used once, so an edge still unused here belongs to an outline not yet walked.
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
            // Below every possible turn, so even a right turn beats it.
            int bestTurn = -2;
            auto [lo, hi] = outgoing.equal_range(key(e.to));
            for (auto it = lo; it != hi; ++it) {
                const Edge& n = edges[it->second];
                // The start edge is let through although it is used, since reaching it again is
                // how the loop closes.
                if (n.used && it->second != start) continue;
                const CellPos nd{n.to.x - n.from.x, n.to.y - n.from.y};
                // Say cells (0,0) and (1,1) are solid and the walk goes up to corner (1,1). Going
                // on to (0,1) scores +1 and to (2,1) scores -1, so the walk stays on the first
                // cell.
                const int turn = dir.x * nd.y - dir.y * nd.x; // +1 left, 0 straight, -1 right
                if (turn > bestTurn) {
                    bestTurn = turn;
                    next = it->second;
                }
            }
            // Without a next edge the walk must end here, as SIZE_MAX is no valid index.
            if (next == SIZE_MAX) break;
            current = next;
        }
        // Drop corners in the middle of straight runs.
        std::vector<Vec2> loop;
        const size_t n = corners.size();
        for (size_t i = 0; i < n; ++i) {
            // Indexes wrap round because the walk may have begun in the middle of a straight side.
            // Adding n before subtracting keeps the unsigned index from going below zero.
            CellPos prev = corners[(i + n - 1) % n], here = corners[i], next = corners[(i + 1) % n];
            // Zero when both steps run the same way: for (0,-1), (1,-1), (2,-1) it is 1 * 0 - 0 *
            // 1, so the middle corner goes.
            const int cross = (here.x - prev.x) * (next.y - here.y) - (here.y - prev.y) * (next.x - here.x);
            if (cross != 0) loop.push_back(CellToLocal(here));
        }
        // Fewer than three corners enclose no area.
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

} // namespace engine::tilemap
