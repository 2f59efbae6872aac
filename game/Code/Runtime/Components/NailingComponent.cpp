/*
 * While the builder is grounded, each physics step looks for a crate around the probe point and
 * remembers it along with the HUD's nail hint; a failed search or leaving the ground clears both.
 * The key press does no search of its own: it acts on the crate the last step left in the handle.
 */
#include "Code/Runtime/Components/NailingComponent.h"

#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/Runtime/Components/PlayerAnimatorComponent.h"
#include "Code/UI/Components/PlayerHUD.h"

#include "engine/audio/EventReferenceField.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Tamblor::Code::Runtime::Components {

void NailingComponent::DescribeFields(engine::assets::ComponentType<NailingComponent>& type) {
    type.Field("_nailingSound", &NailingComponent::_nailingSound)
        .Field("_moverPoint", &NailingComponent::_moverPoint)
        .Field("_nailLayer", &NailingComponent::_nailLayer)
        .Field("_radius", &NailingComponent::_radius);
}

void NailingComponent::Construct(Input::PlayerInput& playerInput,
                                 Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                                 Infrastructure::Services::Sound::ISoundService& soundService) {
    _playerInput = &playerInput;
    _sceneContextService = &sceneContextService;
    _soundService = &soundService;
}

void NailingComponent::OnCreated() {
    _playerAnimator = GetComponent<PlayerAnimatorComponent>();
    _groundCheckComponent = GetComponent<GroundCheckComponent>();
    // The input pointer is set by Construct, so injection has to come before creation for the key
    // to be heard.
    if (_playerInput) _playerInput->OnNailKeyPressed.Subscribe(this, &NailingComponent::NailObject);
}

void NailingComponent::OnDestroyed() {
    if (_playerInput) _playerInput->OnNailKeyPressed.Unsubscribe(this, &NailingComponent::NailObject);
}

void NailingComponent::OnPhysicsStep() {
    const GroundCheckComponent* ground = _groundCheckComponent.Get();
    if (ground && ground->IsGrounded())
        FindObjectToNail();
    else
        ResetObject();
}

void NailingComponent::FindObjectToNail() {
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    const engine::Node* probe = _moverPoint.Get();
    // A missing physics system or probe counts as nothing in reach, so a crate from an earlier
    // step is dropped as well.
    if (!physics || !probe) {
        ResetObject();
        return;
    }
    engine::physics::Collider* hit =
        physics->OverlapCircle(probe->Position().XY(), _radius, static_cast<uint32_t>(_nailLayer), false);
    if (!CheckComponentsToNail(hit)) {
        ResetObject();
        return;
    }
    if (auto* hud = _sceneContextService ? _sceneContextService->PlayerHUD() : nullptr) hud->SetNailUI(true);
}

bool NailingComponent::CheckComponentsToNail(engine::physics::Collider* hit) {
    if (!hit) return false;
    // The remembered crate is neither compared with the new hit nor asked CanInteract again;
    // TryNailing repeats that check when the key is pressed.
    if (_objectNailComponent) return true; // the crate in reach stays while the probe finds something
    auto* crate = hit->GetNode().GetComponent<ObjectNailComponent>();
    if (!crate) return false;
    // Stored before the ground check, so on false the caller has to reset it; otherwise the next
    // step would accept this crate through the early return above.
    _objectNailComponent = crate;
    return crate->CanInteract();
}

void NailingComponent::ResetObject() {
    _objectNailComponent.Reset();
    if (auto* hud = _sceneContextService ? _sceneContextService->PlayerHUD() : nullptr) hud->SetNailUI(false);
}

void NailingComponent::NailObject() {
    ObjectNailComponent* crate = _objectNailComponent.Get();
    // A press with nothing in reach ends here, without a sound.
    if (!crate) return;
    crate->TryNailing();
    ResetObject();
    if (_soundService) _soundService->PlayOneShot(_nailingSound, GetNode().Position().XY());
}

} // namespace Tamblor::Code::Runtime::Components
