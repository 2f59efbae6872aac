#pragma once

namespace Tamblor::Code::Infrastructure::Services::SceneLoader {

/// Loads scenes behind the loading screen. Its operations arrive with the scene loader itself.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoader
