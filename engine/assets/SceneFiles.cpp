/*
 * Serves scenes by name in two stages. The source lambda turns a name into a path and checks that
 * the file exists; the builder it returns reads the file, gives the scene its container and fills
 * it with nodes. Because reading happens inside the builder, each run loads the file again.
 */
#include "engine/assets/SceneFiles.h"

#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

#include <memory>

namespace engine::assets {

SceneManager::SceneSource SceneFiles::Source(TemplateLibrary& library, const ContentRoot& content, std::string folder,
                                             di::Container& project) {
    return [&library, &content, &project,
            folder = std::move(folder)](const std::string& name) -> SceneManager::SceneBuilder {
        std::string path = folder + "/" + name + ".json";
        // An empty builder means this source has no such scene.
        if (name.empty() || !content.Exists(path)) return {};
        // path and name are copied because the builder can outlive the call that made it; library
        // and project stay references.
        return [&library, &project, path, name](Scene& scene) {
            DataErrors errors;
            TemplatePtr data = library.LoadScene(path, errors);
            if (!data) {
                errors.Log();
                return false;
            }
            auto container = std::make_shared<di::Container>(&project, "scene " + name);
            // Attached before BuildScene, so the container is already the scene's when the
            // installers bind and the components are injected.
            di::Container::AttachToScene(scene, container);
            TemplateInstantiator::BuildScene(scene.GetWorld(), *data, scene,
                                             [&container](Scene& s) { di::RunInstallers(s, *container); });
            return true;
        };
    };
}

} // namespace engine::assets
