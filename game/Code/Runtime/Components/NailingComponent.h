#pragma once
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Input/PlayerInput.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::Runtime::Components {

class ObjectNailComponent;
class GroundCheckComponent;
class PlayerAnimatorComponent;

/// On the builder: finds a nailable crate at the probe point in front of him while he stands, and nails
/// it when the nail key is pressed, as a tap on it would, plus the nailing sound at the builder.
class NailingComponent final : public engine::Component, public engine::di::Injectable<NailingComponent> {
public:
    void Construct(Input::PlayerInput& playerInput,
                   Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
                   Infrastructure::Services::Sound::ISoundService& soundService);

    void NailObject();
    /// The crate in reach, or none.
    ObjectNailComponent* ObjectInReach() const { return _objectNailComponent.Get(); }

    static void DescribeFields(engine::assets::ComponentType<NailingComponent>& type);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    void FindObjectToNail();
    bool CheckComponentsToNail(engine::physics::Collider* hit);
    void ResetObject();

    engine::audio::EventReference _nailingSound;
    engine::Handle<engine::Node> _moverPoint;
    int _nailLayer = 0;
    float _radius = 0.3f;
    engine::Handle<ObjectNailComponent> _objectNailComponent;
    Input::PlayerInput* _playerInput = nullptr;
    engine::Handle<PlayerAnimatorComponent> _playerAnimator;
    Infrastructure::Services::SceneContext::ISceneContextService* _sceneContextService = nullptr;
    engine::Handle<GroundCheckComponent> _groundCheckComponent;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
};

} // namespace Tamblor::Code::Runtime::Components
