/*
 * Hands this component's node to the PhysicsWorld system as its simulation frame on enable and
 * withdraws it on disable, so whichever node registers first keeps the role.
 */
#include "engine/physics/PhysicsFrame.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

void PhysicsFrame::OnEnabled() {
    auto* physics = GetWorld().GetSystem<PhysicsWorld>();
    if (!physics) {
        Log::Error("{}: PhysicsFrame needs a PhysicsWorld system in the world", GetNode().Path());
        return;
    }
    if (Node* current = physics->Frame(); current && current != &GetNode()) {
        Log::Error("{}: the physics world already simulates in the frame of {}; this one is ignored", GetNode().Path(),
                   current->Path());
        return;
    }
    physics->SetFrame(&GetNode());
}

void PhysicsFrame::OnDisabled() {
    auto* physics = GetWorld().GetSystem<PhysicsWorld>();
    // A component that was refused is not the registered frame, so its leaving must not clear the
    // other node's.
    if (physics && physics->Frame() == &GetNode()) physics->SetFrame(nullptr);
}

} // namespace engine::physics
