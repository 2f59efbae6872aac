#pragma once
#include "engine/animation/AnimatorLibrary.h"

#include <memory>
#include <string>

namespace engine {
class World;
}
namespace engine::assets {
class ComponentRegistry;
class ContentRoot;
} // namespace engine::assets
namespace engine::render {
class TextureAtlas;
}

namespace Tamblor::Code::Infrastructure {

/// The art content names: the sprite atlas (only where a render pass draws) and the animator
/// controllers, handed to the render, UI and animation systems. Owned by the game for the whole run.
class LevelArt {
public:
    static constexpr const char* ATLAS_FILE = "art/atlas.json";
    static constexpr float ATLAS_PIXELS_PER_UNIT = 64;
    static constexpr const char* ANIMATORS_FOLDER = "animators";

    LevelArt();
    ~LevelArt();
    /// Loads what the world's systems can use; problems are logged and leave the pictures out.
    void Load(engine::World& world, const engine::assets::ContentRoot& content, const std::string& generatedFolder);
    const engine::render::TextureAtlas* Atlas() const { return _atlas.get(); }

private:
    std::unique_ptr<engine::render::TextureAtlas> _atlas;
    engine::animation::AnimatorLibrary _animators;
};

} // namespace Tamblor::Code::Infrastructure
