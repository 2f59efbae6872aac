#pragma once
#include <string>

namespace engine {
class World;
}

/// Writes {"scene": name, "bodies": [{"path", "x", "y", "rotation"}...]} for every physics body of the
/// active scene, in hierarchy order: what a replay is compared by. False with the reason.
bool WriteBodyState(const engine::World& world, const std::string& path, std::string& error);
