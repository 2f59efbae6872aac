/*
 * Turns a scene name into a scene builder: the name is mapped to a map path, and only a path found
 * in the content yields a builder. A bad or unknown name therefore gives an empty builder at
 * lookup instead of failing halfway through a build. The source lambda keeps references to what it
 * was given.
 */
#include "Code/Infrastructure/Services/SceneLoaderService/LevelSceneSource.h"

#include "Code/Infrastructure/Services/SceneLoaderService/LevelSceneBuilder.h"

#include "engine/assets/ContentRoot.h"
#include "engine/assets/PathRules.h"

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {

std::string LevelSceneSource::MapPathOf(const std::string& sceneName) {
    // The name becomes a path, so it must be plain: no separator, dot or other punctuation.
    if (!engine::assets::IsPlainName(sceneName)) return {};
    return std::string(LevelSceneBuilder::LEVELS_FOLDER) + "/" + sceneName + LevelSceneBuilder::MAP_EXTENSION;
}

engine::SceneManager::SceneSource LevelSceneSource::Source(engine::assets::TemplateLibrary& templates,
                                                           const engine::assets::ContentRoot& content,
                                                           engine::di::Container& project) {
    return [&templates, &content, &project](const std::string& name) -> engine::SceneManager::SceneBuilder {
        std::string path = MapPathOf(name);
        if (path.empty() || !content.Exists(path)) return {};
        // The path is captured by value, since the builder can run after this lookup and its local
        // string are gone.
        return [builder = LevelSceneBuilder(templates, content, project), path](engine::Scene& scene) {
            return builder.Build(scene, path);
        };
    };
}

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
