#pragma once
#include "engine/core/SceneManager.h"

#include <string>

namespace engine::assets {
class ContentRoot;
class TemplateLibrary;
} // namespace engine::assets
namespace engine::di {
class Container;
}

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {

/// Serves level scenes to the SceneManager: scene `name` is the Tiled map "levels/<name>.tmj" under the
/// content root, built with the shared level template (see LevelSceneBuilder).
class LevelSceneSource {
public:
    /// A source for SceneManager::AddSource. Everything passed in must outlive it.
    static engine::SceneManager::SceneSource Source(engine::assets::TemplateLibrary& templates,
                                                    const engine::assets::ContentRoot& content,
                                                    engine::di::Container& project);
    /// The map a scene name stands for, or "" when the name cannot be a level ("Level01" is one;
    /// anything with a path separator, a dot or other punctuation is not).
    static std::string MapPathOf(const std::string& sceneName);
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
