#pragma once
#include "engine/core/SceneManager.h"

#include <string>

namespace engine::di {
class Container;
}

namespace engine::assets {

class ContentRoot;
class TemplateLibrary;

/// Scenes kept as scene files under a content folder, served to the SceneManager by name.
class SceneFiles {
public:
    /// A source for SceneManager::AddSource: scene `name` is read from "<folder>/<name>.json". Each scene
    /// gets its own container, a child of `project`, owned by the scene; the scene's installer components
    /// bind into it before any of its components is injected. Everything passed in must outlive the source.
    static SceneManager::SceneSource Source(TemplateLibrary& library, const ContentRoot& content, std::string folder,
                                            di::Container& project);
};

} // namespace engine::assets
