#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace engine::assets {
template <class T> class ComponentType;
}

namespace engine::render {

/// One filled cell of a tile layer: column and row count from the layer's origin, rows upwards; tile
/// indexes the renderer's tile set.
struct TileCell {
    int column = 0;
    int row = 0;
    int tile = 0;
};

/// Draws the cells of one tile layer in the node's space: cell (c, r) covers [c, c+1] x [r, r+1] times
/// the cell size, turned and moved with the node. Cells whose tile is not in the set are skipped.
class TileMapRenderer : public Drawable {
public:
    void SetCellSize(float size) { _cellSize = size > 0 ? size : 1.0f; }
    float CellSize() const { return _cellSize; }
    void SetTileSet(std::vector<Sprite> tiles) { _tiles = std::move(tiles); }
    const std::vector<Sprite>& TileSet() const { return _tiles; }
    void SetCells(std::vector<TileCell> cells) { _cells = std::move(cells); }
    const std::vector<TileCell>& Cells() const { return _cells; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(Renderer& renderer, const Camera& camera) const override;

    /// Sprite names content gives for the tile set (tile i is the i-th name); looked up through the
    /// render system's sprite source when created, unless a tile set was given in code.
    const std::vector<std::string>& TileNames() const { return _tileNames; }
    void SetTileNames(std::vector<std::string> names) { _tileNames = std::move(names); }
    void OnCreated() override;
    static void DescribeFields(assets::ComponentType<TileMapRenderer>& type);

private:
    std::vector<std::string> _tileNames;
    float _cellSize = 1.0f;
    std::vector<Sprite> _tiles;
    std::vector<TileCell> _cells;
    Color _color = Color::White();
};

} // namespace engine::render
