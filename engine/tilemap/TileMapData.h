#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::tilemap {

/// A cell in map coordinates: x grows to the right, y grows up. Tiled's row r is y = -(r + 1), so
/// the map's top-left corner sits at the map node's origin and the map covers y in [-height, 0).
struct CellPos {
    int x = 0, y = 0;
    bool operator==(const CellPos&) const = default;
};

/// Half-open cell range [xMin, xMax) x [yMin, yMax).
struct CellBounds {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Contains(CellPos c) const { return c.x >= xMin && c.x < xMax && c.y >= yMin && c.y < yMax; }
};

/// A custom property as Tiled writes it: {name, type, value}. The value's JSON type matches type.
struct Property {
    std::string name;
    std::string type; // string, int, float, bool, color, file, object, class
    nlohmann::json value;
};

struct MapObject {
    int id = 0;
    std::string name;
    std::string className; // "class", or "type" in older maps
    /// Tiled's object position converted to map units (top-left of a rectangle, bottom-left of a tile object).
    Vec2 position{};
    /// Centre of the object's box in map units, rotation applied.
    Vec2 center{};
    Vec2 size{};
    /// Counter-clockwise degrees (Tiled's clockwise rotation negated).
    float rotation = 0;
    uint32_t gid = 0; // tile objects only
    std::vector<Property> properties;
    const Property* FindProperty(std::string_view name) const;
};

struct TileLayer {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint32_t> tiles; // row-major from the top row, flip flags removed, 0 = empty
    std::vector<Property> properties;
    uint32_t At(int column, int row) const { return tiles[static_cast<size_t>(row) * width + column]; }
};

struct ObjectLayer {
    std::string name;
    std::vector<MapObject> objects;
    std::vector<Property> properties;
};

struct Tileset {
    uint32_t firstGid = 1;
    std::string name;
    std::string source; // the external .tsj file, empty when embedded
    std::string image;
    int tileCount = 0, columns = 0, tileWidth = 0, tileHeight = 0;
};

struct TileMapLoadOptions {
    /// Object classes the game knows; an object of any other class (or none) is an error.
    /// Empty: every class is accepted.
    std::vector<std::string> knownClasses;
    /// The tile layer that is solid; the map is rejected without it.
    std::string groundLayer = "Ground";
};

/// A Tiled JSON map (.tmj), orthogonal and finite, with embedded or external (.tsj) tilesets, CSV or
/// uncompressed base64 layer data, group layers, object layers and custom properties. External tilesets
/// must lie in the map's own folder (or below it).
/// One tile is one world unit.
class TileMapData {
public:
    /// Loads and checks a map; on failure returns nothing and reports the file and the field.
    static std::optional<TileMapData> Load(const std::string& path, const TileMapLoadOptions& options,
                                           assets::DataErrors& errors);
    /// Same, from text; path names the file in messages and anchors relative tileset paths.
    static std::optional<TileMapData> Parse(std::string_view text, const std::string& path,
                                            const TileMapLoadOptions& options, assets::DataErrors& errors);
    /// The same reads, with the errors as text ("<file>: <field>: <what is wrong>", one a line).
    static std::optional<TileMapData> Load(const std::string& path, const TileMapLoadOptions& options,
                                           std::string& error);
    static std::optional<TileMapData> Parse(std::string_view text, const std::string& path,
                                            const TileMapLoadOptions& options, std::string& error);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int TileWidth() const { return _tileWidth; }
    int TileHeight() const { return _tileHeight; }
    const std::vector<TileLayer>& TileLayers() const { return _tileLayers; }
    const std::vector<ObjectLayer>& ObjectLayers() const { return _objectLayers; }
    const std::vector<Tileset>& Tilesets() const { return _tilesets; }
    const std::vector<Property>& Properties() const { return _properties; }
    const TileLayer* FindTileLayer(std::string_view name) const;
    const TileLayer& Ground() const { return _tileLayers[_groundIndex]; }

    CellBounds GetCellBounds() const { return {0, -_height, _width, 0}; }
    /// The cell's origin corner (bottom-left) in map units.
    static Vec2 CellToLocal(CellPos cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }
    static CellPos LocalToCell(Vec2 local);
    bool IsSolid(CellPos cell) const;
    /// Closed outlines around the solid cells of the ground layer, in map units, solid on the left of
    /// each edge; straight runs are single edges, so surfaces have no seams between tiles.
    std::vector<std::vector<Vec2>> GroundOutlines() const;

private:
    int _width = 0, _height = 0, _tileWidth = 0, _tileHeight = 0;
    std::vector<TileLayer> _tileLayers;
    std::vector<ObjectLayer> _objectLayers;
    std::vector<Tileset> _tilesets;
    std::vector<Property> _properties;
    size_t _groundIndex = 0;
    friend class TileMapParser;
};

} // namespace engine::tilemap
