#pragma once
#include "Code/Infrastructure/Data/SceneID.h"

#include <functional>
#include <string>

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {

/// Replaces the current scene behind the loading screen. Both calls return at once.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    /// Loads `sceneName`; `onLoaded` (may be empty) runs once it is loaded; `sceneID` picks the tutorial
    /// card, BootstrapScene meaning none.
    virtual void LoadScene(const std::string& sceneName, std::function<void()> onLoaded, Data::SceneID sceneID) = 0;
    /// The same for the scene named after `sceneID`.
    virtual void LoadScene(Data::SceneID sceneID, std::function<void()> onLoaded) = 0;
    /// Loads `sceneName`; when it cannot be built (a missing or broken map) `onLoaded` never runs: the
    /// loading screen stays up and says so, and `onFailed` runs with the scene's name a moment later.
    virtual void LoadScene(const std::string& sceneName, std::function<void()> onLoaded, Data::SceneID sceneID,
                           std::function<void(const std::string&)> onFailed) {
        (void)onFailed;
        LoadScene(sceneName, std::move(onLoaded), sceneID);
    }
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
