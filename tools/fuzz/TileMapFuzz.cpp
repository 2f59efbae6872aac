// Fuzz target of the Tiled map reader. With clang and -DTAMBLOR_LIBFUZZER=ON it is a libFuzzer binary;
// otherwise main() replays the files and folders given on the command line (a corpus). A map that
// loads is also built into a world with its ground collider and stepped once.
#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tilemap/TileMapNode.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

size_t loadedCount = 0;

void Feed(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::tilemap::TileMapLoadOptions options;
    options.knownClasses = {"Crate", "PlayerSpawn", "ExitDoor"};
    std::string error;
    // Relative tileset paths resolve beside a folder that holds nothing: external files are not read.
    auto map = engine::tilemap::TileMapData::Parse(text, "/nonexistent/fuzz/map.tmj", options, error);
    if (map) {
        engine::World world;
        world.AddSystem<engine::physics::PhysicsWorld>(engine::SystemOrder::Physics);
        engine::tilemap::CreateTileMapNode(world, std::make_shared<engine::tilemap::TileMapData>(std::move(*map)));
        world.Tick(0.02f);
        ++loadedCount;
    }
    quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, loadedCount)
