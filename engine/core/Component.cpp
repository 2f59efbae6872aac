/*
 * Records the enabled flag and tells the world only when it changes.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    GetWorld().RefreshComponentState(*this);
}

} // namespace engine
