/*
 * Passes one container to the installers found in a node's subtree, or under each root of a scene
 * in turn.
 */
#include "engine/di/Installer.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine::di {

void RunInstallers(Node& root, Container& container) {
    for (IInstaller* installer : root.GetComponentsInChildren<IInstaller>(true)) installer->InstallBindings(container);
}

// The root count is read again on each pass, so a root appended meanwhile gets its turn.
void RunInstallers(Scene& scene, Container& container) {
    // Index loop: an installer may create nodes.
    for (size_t i = 0; i < scene.Roots().size(); ++i) RunInstallers(*scene.Roots()[i], container);
}

} // namespace engine::di
