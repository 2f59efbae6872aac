/*
 * Builds Tiled maps as JSON and runs the game against a temporary folder that holds them. A test
 * writes its maps or templates first, then calls Start, then Load with a scene name, and lastly
 * looks at nodes through Find or Context while RunFrames moves time on. The free functions that
 * build maps only produce JSON; the fixture owns the world, the game and the folder, and takes the
 * folder away at the end.
 */
#pragma once
// The real game on a throw-away copy of the content, so tests can add maps and templates of their own.
#include "support/TempFolder.h"
#include "Code/Infrastructure/Game.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/ManualUtcClock.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlatformServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace leveltest {

using nlohmann::json;

// DeviceInfo is built from the other two, so the clock and the preferences have to exist first.
inline engine::platform::PlatformServices InMemoryPlatform() {
    engine::platform::PlatformServices p;
    p.clock = std::make_unique<engine::platform::ManualUtcClock>();
    p.preferences = std::make_unique<engine::platform::MemoryPreferenceStore>();
    p.device = std::make_unique<engine::platform::DeviceInfo>(*p.preferences, *p.clock);
    return p;
}

/// A Tiled map: `width` x `height` tiles of 32 pixels, the bottom row solid, the given object layers.
inline json Map(int width, int height, std::vector<std::pair<std::string, json>> objectLayers = {}) {
    // Row by row from the top. A 1 is the first tile of the tileset, whose firstgid is 1, and 0 is
    // an empty cell.
    json data = json::array();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) data.push_back(r == height - 1 ? 1 : 0);
    json layers = json::array({{{"id", 1},
                                {"name", "Ground"},
                                {"type", "tilelayer"},
                                {"width", width},
                                {"height", height},
                                {"x", 0},
                                {"y", 0},
                                {"data", data}}});
    // The ground layer took id 1 and stays first in the list; object layers are numbered from 2 in
    // the given order.
    int id = 2;
    for (auto& [name, objects] : objectLayers)
        layers.push_back({{"id", id++}, {"name", name}, {"type", "objectgroup"}, {"objects", objects}});
    return {{"width", width},
            {"height", height},
            {"tilewidth", 32},
            {"tileheight", 32},
            {"orientation", "orthogonal"},
            {"infinite", false},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", "Ground.tsj"}}})},
            {"layers", layers}};
}

/// A map object at tile coordinates (Tiled's: y down, rectangles from their top-left corner).
inline json Object(int id, const std::string& className, float x, float y, float w = 1, float h = 1,
                   json properties = json::array()) {
    // Tiles become pixels here: a spawn at (6, 5) is written as (192, 160).
    json o = {{"id", id},    {"name", ""},      {"type", className}, {"x", x * 32},
              {"y", y * 32}, {"width", w * 32}, {"height", h * 32},  {"rotation", 0}};
    if (!properties.empty()) o["properties"] = properties;
    return o;
}

inline json Prop(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
}

class LevelFixture : public ::testing::Test {
protected:
    // The folder name carries suite and test name, which keeps tests apart, and leftovers of an
    // earlier run are removed before the copy.
    LevelFixture() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _root = testing_support::UniqueTempPath("tamblor_level_" + std::string(info->test_suite_name()) + "_" +
                                                info->name());
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        std::filesystem::copy(TAMBLOR_CONTENT_DIR, Content(), std::filesystem::copy_options::recursive);
    }
    ~LevelFixture() override {
        // The game goes before its folder does, so nothing of it is left running on deleted
        // content.
        game.reset();
        std::filesystem::remove_all(_root);
    }

    std::filesystem::path Content() const { return _root / "content"; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((Content() / relative).parent_path());
        std::ofstream(Content() / relative) << text;
    }
    void WriteMap(const std::string& name, const json& map) const { Write("levels/" + name + ".tmj", map.dump(1)); }

    /// Starts the game (boot scene loaded, no frame run yet); register extra components before.
    void Start() {
        game = std::make_unique<Tamblor::Code::Infrastructure::Game>(world, platform, Content(), true);
        // The registry is reached through the game object, so the hook runs after construction and
        // before Start loads the boot scene.
        if (beforeStart) beforeStart(game->Registry());
        ASSERT_TRUE(game->Start());
    }
    bool Load(const std::string& scene) { return world.GetSystem<engine::SceneManager>()->LoadSceneNow(scene); }

    Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService& Context() {
        return game->ProjectContainer()
            .Resolve<Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService>();
    }
    engine::Node* Find(const std::string& path) { return world.ActiveScene().Find(path); }
    void RunFrames(int frames) {
        // A fixed step of 0.02 s: 50 frames are one second of game time.
        for (int i = 0; i < frames; ++i) world.Tick(0.02f);
    }

    engine::World world;
    engine::platform::PlatformServices platform = InMemoryPlatform();
    std::function<void(engine::assets::ComponentRegistry&)> beforeStart;
    // Null until Start, so Context must not be called earlier. Declared after world and platform,
    // which it is built from, so it is also destroyed before them.
    std::unique_ptr<Tamblor::Code::Infrastructure::Game> game;

private:
    std::filesystem::path _root;
};

} // namespace leveltest
