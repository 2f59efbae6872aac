#pragma once
#include "Code/Infrastructure/Data/DeathReason.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tamblor::Code::Runtime::Components {

/// Anything that can die in a level. The first kill becomes one OnObjectKilled; later kills (a second
/// tool, an enemy, a listener) are ignored, so every listener hears exactly one death.
class KillableObjectComponent final : public engine::Component {
public:
    engine::Event<Infrastructure::Data::DeathReason> OnObjectKilled;

    void KillObject(Infrastructure::Data::DeathReason deathReason);
    bool Killed() const { return _killed; }
    void SetKilled(bool killed) { _killed = killed; }

private:
    bool _killed = false;
};

} // namespace Tamblor::Code::Runtime::Components
