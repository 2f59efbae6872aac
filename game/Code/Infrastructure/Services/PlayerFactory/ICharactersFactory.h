#pragma once
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Tamblor::Code::Infrastructure::Services::PlayerFactory {

/// Creates the player character and the enemies of a level from the static data's templates.
/// Both return the new object's node (nullptr when its template cannot be used).
class ICharactersFactory {
public:
    virtual ~ICharactersFactory() = default;
    /// At (x, y, 0), under the map rotator's characters parent.
    virtual engine::Node* CreatePlayer(engine::Vec2 position) = 0;
    /// At the world position, under the map rotator's characters parent.
    virtual engine::Node* CreateEnemy(engine::Vec3 position) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::PlayerFactory
