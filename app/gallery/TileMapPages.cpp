/*
 * Adds one page per map file and draws the map's tile layers with the sprites named in a scene
 * file. Nothing is read while the pages are added: a page's callback loads the map, searches the
 * scene's node tree for the sprite names, then makes one renderer node per layer under a common
 * map node and frames the result. File names are copied into the callback, while the content root
 * is held by reference and must outlive the pages.
 */
#include "gallery/FeaturePages.h"

#include "gallery/GalleryPageKit.h"

#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TileLayerCells.h"
#include "engine/render/TileMapRenderer.h"
#include "engine/tilemap/TileMapData.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

using namespace engine;

namespace {
/// Space around the map in the view, in tiles.
constexpr float MARGIN = 1.0f;
/// Part of the view's height the page caption covers.
constexpr float CAPTION_SHARE = 0.12f;

// The tile sprites of the first TileMapRenderer in a node tree of a scene file, so the maps are drawn
// with the tiles the levels use.
const nlohmann::json* FindTiles(const nlohmann::json& nodes) {
    // Anything that is not an array counts as nothing found, which lets the recursion pass on
    // "children" without checking its type.
    if (!nodes.is_array()) return nullptr;
    // Depth first in file order: a node's own components are tried before its children. The result
    // points into the JSON passed in, so it is valid only while that document lives.
    for (const auto& node : nodes) {
        if (!node.is_object()) continue;
        if (auto c = node.find("components"); c != node.end() && c->is_array())
            for (const auto& component : *c)
                if (component.is_object() && component.contains("type") && component["type"] == "TileMapRenderer")
                    if (auto f = component.find("fields"); f != component.end() && f->is_object())
                        if (auto t = f->find("_tiles"); t != f->end() && t->is_array()) return &*t;
        if (auto children = node.find("children"); children != node.end())
            if (const auto* found = FindTiles(*children)) return found;
    }
    return nullptr;
}

std::vector<std::string> TileSprites(const assets::ContentRoot& content, const std::string& sceneFile) {
    std::vector<std::string> names;
    assets::DataErrors errors;
    const auto scene = content.ReadJson(sceneFile, errors);
    // `tiles` points into `scene`, a local, so the names are copied out as strings before the
    // function returns.
    const nlohmann::json* tiles =
        scene && scene->is_object() && scene->contains("nodes") ? FindTiles((*scene)["nodes"]) : nullptr;
    if (!tiles) {
        errors.Log();
        Log::Error("Gallery: {}: no TileMapRenderer with \"_tiles\"", content.DisplayName(sceneFile));
        return names;
    }
    for (const auto& t : *tiles)
        if (t.is_string()) names.push_back(t.get<std::string>());
    return names;
}

} // namespace

void AddTileMapGalleryPages(platform::Gallery& gallery, const assets::ContentRoot& content,
                            std::vector<std::string> mapFiles, std::string sceneFile) {
    for (const std::string& file : mapFiles)
        gallery.Add(
            CaptionedPage("Tile map: " + file, "every tile layer of the map, the solid ground in front, framed whole",
                          [&content, file, sceneFile](Scene& scene) {
                              const auto path = content.Resolve(file);
                              std::string error;
                              std::optional<tilemap::TileMapData> map;
                              // Both ways to fail leave `map` empty and a message in `error`, so
                              // the one check below covers a path that does not resolve as well as
                              // a file that does not load.
                              if (path)
                                  map = tilemap::TileMapData::Load(path->string(), {}, error);
                              else
                                  error = content.DisplayName(file) + ": not a path inside the content";
                              if (!map) {
                                  Log::Error("Gallery: {}", error);
                                  return;
                              }
                              const std::vector<std::string> tileSprites = TileSprites(content, sceneFile);
                              World& world = scene.GetWorld();
                              // The map hangs below its node, centred on the origin.
                              const float w = static_cast<float>(map->Width());
                              const float h = static_cast<float>(map->Height());
                              Node* node = world.CreateNode("Map", scene);
                              // One tile is one unit, and the node marks the map's top left
                              // corner: a map 20 wide and 12 high puts it at (-10, 6).
                              node->SetPosition({-w / 2, h / 2, 0});
                              uint32_t firstGid = 1;
                              // Cells are converted relative to the first tileset's first id; a
                              // map without tilesets falls back to 1.
                              if (!map->Tilesets().empty()) firstGid = map->Tilesets().front().firstGid;
                              int order = 0;
                              for (const auto& layer : map->TileLayers()) {
                                  // The ground is recognised by address, so the loop has to bind
                                  // each layer by reference; a copy would never match.
                                  const bool ground = &layer == &map->Ground();
                                  Node* drawn = world.CreateNode(layer.name.empty() ? "Layer" : layer.name, node);
                                  auto* renderer = drawn->AddComponent<render::TileMapRenderer>();
                                  renderer->SetTileNames(tileSprites);
                                  // The ground takes 0 and uses up no number; the others count
                                  // down in map order. Layers A, ground, B get -1, 0 and -2, which
                                  // keeps the ground in front.
                                  renderer->SetSortingOrder(ground ? 0 : --order);
                                  renderer->SetCells(render::CellsFromLayer(layer, firstGid));
                              }
                              // The caption takes the top of the view; the map goes below it.
                              const float height = (h + 2 * MARGIN) / (1 - CAPTION_SHARE);
                              FrameView(scene, {-w / 2 - MARGIN, -h / 2 - MARGIN, w + 2 * MARGIN, height});
                          }));
}
