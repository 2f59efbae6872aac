/*
 * Walks the active scene's node tree and writes the pose of each node that has a Rigidbody2D to a
 * JSON file, with the scene's name and the frame count.
 */
#include "BodyState.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {
// A node comes before its children. One without a body adds no entry, but its children are still
// searched.
void Collect(const engine::Node& node, nlohmann::json& bodies) {
    if (node.GetComponent<engine::physics::Rigidbody2D>()) {
        const engine::Vec3 p = node.Position();
        bodies.push_back({{"path", node.Path()}, {"x", p.x}, {"y", p.y}, {"rotation", node.Rotation()}});
    }
    for (auto& child : node.Children()) Collect(*child, bodies);
}
} // namespace

bool WriteBodyState(const engine::World& world, const std::string& path, std::string& error) {
    const auto& scene = world.ActiveScene();
    nlohmann::json bodies = nlohmann::json::array();
    for (auto& root : scene.Roots()) Collect(*root, bodies);
    std::ofstream out(path, std::ios::trunc);
    out << nlohmann::json{{"scene", scene.Name()}, {"frame", world.GetTime().FrameCount()}, {"bodies", bodies}}.dump(1)
        << '\n';
    // A failed open makes the writes above do nothing, so one test here is enough to catch it.
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}
