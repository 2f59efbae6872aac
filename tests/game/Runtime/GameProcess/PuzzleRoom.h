#pragma once
// The real game played in a small closed room written by the test: 14 x 10 tiles, walls all round, the
// objects the test lays out. World units: one tile each, the room's centre at the origin, so the tile in
// column c and row r (from the top) has its centre at (c - 6.5, 4.5 - r); the floor's top is at y -4.
// A null renderer gives the camera (1920 x 1080), so taps land where a player would tap.
#include "support/PlayedRoom.h"

#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Player/PlayerCharacter.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"
#include "Code/UI/Windows/Purchase/PurchaseWindow.h"
#include "Code/UI/Windows/WinLose/LoseWindow.h"
#include "Code/UI/Windows/WinLose/WinWindow.h"

#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <memory>
#include <string>

namespace puzzletest {

using leveltest::json;
using leveltest::Prop;
namespace GameProcess = Tamblor::Code::Runtime::Systems::GameProcess;
namespace Services = Tamblor::Code::Infrastructure::Services;

inline constexpr int ROOM_W = 14, ROOM_H = 10;
inline constexpr float FLOOR_TOP = -4.0f;

/// A Tiled object whose box has its centre on the tile (column, row).
inline json At(int id, const std::string& className, float column, float row, json properties = json::array()) {
    return leveltest::Object(id, className, column, row, 1, 1, std::move(properties));
}
inline json Kind(const std::string& kind) { return json::array({Prop("kind", "string", kind)}); }
inline json Position(const std::string& kind, const std::string& id) {
    return json::array({Prop("kind", "string", kind), Prop("_positionID", "string", id)});
}

inline json Room(json objects) {
    json map = leveltest::Map(ROOM_W, ROOM_H, {{"Objects", std::move(objects)}});
    json& data = map["layers"][0]["data"];
    for (int r = 0; r < ROOM_H; ++r)
        for (int c = 0; c < ROOM_W; ++c)
            if (r == 0 || r == ROOM_H - 1 || c == 0 || c == ROOM_W - 1) data[r * ROOM_W + c] = 1;
    return map;
}

class PuzzleRoom : public testing_support::PlayedRoom {
protected:
    /// Boots the game and plays the room through the level-loading state, as a continue would.
    void Play(json objects, const std::string& name = "PuzzleRoom") {
        static engine::render::NullRenderer renderer(1920, 1080); // outlives every test's world
        world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
        WriteMap(name, Room(std::move(objects)));
        PlayLevel(name);
        if (HasFatalFailure()) return;
        RunFrames(40); // everything settles
    }
    template <class T> T& Service() { return game->ProjectContainer().Resolve<T>(); }
    Services::ProjectData::IProjectDataService& Wallet() {
        return Service<Services::ProjectData::IProjectDataService>();
    }
    GameProcess::LevelBalance& Balance() { return *Context().LevelBalance(); }
    GameProcess::WinLoseTracker& WinLose() { return *Context().WinLoseTracker(); }
    GameProcess::PlacementTracker& Tracker() {
        return *Find("LevelLogic")->GetComponent<GameProcess::PlacementTracker>();
    }
    Tamblor::Code::Runtime::Environment::MapRotator& Rotator() { return *Context().MapRotator(); }
    /// The open window carrying a T, or null.
    template <class T> T* Window() {
        engine::Node* root = Service<Services::UIFactory::IUIFactory>().GetUIRoot();
        return root ? root->GetComponentInChildren<T>() : nullptr;
    }
    int Reported(const std::string& name) {
        auto& reporter = dynamic_cast<engine::platform::MemoryAnalyticsReporter&>(
            game->ProjectContainer().Resolve<engine::platform::AnalyticsReporter>());
        return static_cast<int>(std::count_if(reporter.Events().begin(), reporter.Events().end(),
                                              [&](const auto& e) { return e.name == name; }));
    }
    engine::input::SyntheticInput& Touch() { return Input(); }
    /// A finger pressed and lifted on a world point, as the camera shows it now.
    void Tap(engine::Vec2 worldPoint) {
        const engine::Vec2 screen =
            world.GetSystem<engine::render::RenderSystem>()->GetCamera().WorldToScreen(worldPoint);
        Touch().TouchDown(1, screen);
        RunFrames(1);
        Touch().TouchUp(1, screen);
        RunFrames(1);
    }
    /// A point of the room (its own frame, before any turn) in the world.
    engine::Vec2 InRoom(engine::Vec2 local) { return Rotator().GetNode().TransformPoint(local); }
    engine::Vec2 RoomPoint(engine::Vec2 worldPoint) { return Rotator().GetNode().InverseTransformPoint(worldPoint); }
};

} // namespace puzzletest
