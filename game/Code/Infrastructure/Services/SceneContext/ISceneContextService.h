#pragma once

namespace Tamblor::Code::Infrastructure::Services::SceneContext {

/// Project-wide registry of the current level's objects (spawn points, character, rotator, HUDs, level
/// logic). Its entries arrive with the level registry; until then services that need a level object
/// hold the registry and reach nothing through it.
class ISceneContextService {
public:
    virtual ~ISceneContextService() = default;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneContext
