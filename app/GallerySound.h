#pragma once
#include <memory>

namespace engine {
class World;
}
namespace Tamblor::Code::Infrastructure {
class Game;
}

/// The gallery shows templates without booting the game, so nothing has bound the sound service and
/// the update hub (and the static data) their components take. This binds a real sound service over a throw-away progress
/// record (the player's saves are never touched), so the pages sound as the game would.
struct GallerySound;
std::shared_ptr<GallerySound> BindGallerySound(Tamblor::Code::Infrastructure::Game& game, engine::World& world);
