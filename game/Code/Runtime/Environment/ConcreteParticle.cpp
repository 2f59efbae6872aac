#include "Code/Runtime/Environment/ConcreteParticle.h"

#include "Code/Extensions/Utils.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Enemy/EnemyCharacter.h"

#include "engine/audio/EventReferenceField.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tamblor::Code::Runtime::Environment {

using Extensions::Utils;

void ConcreteParticle::Init(engine::Node* parent, Infrastructure::Services::Sound::ISoundService* soundService) {
    _concreteParent = parent;
    _soundService = soundService;
}

void ConcreteParticle::DescribeFields(engine::assets::ComponentType<ConcreteParticle>& type) {
    type.Field("_concreteLayer", &ConcreteParticle::_concreteLayer)
        .Field("_collisionLayer", &ConcreteParticle::_collisionLayer)
        .Field("_concreteReference", &ConcreteParticle::_concreteReference)
        .Field("_maxVelocity", &ConcreteParticle::_maxVelocity)
        .Field("_setLook", &ConcreteParticle::_setLook);
}

void ConcreteParticle::OnCreated() {
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    // The set shape waits, switched off, until the lump sets.
    if (auto* polygon = GetComponent<engine::physics::PolygonCollider>()) polygon->SetEnabled(false);
    if (engine::Node* look = _setLook.Get()) look->SetActive(false);
}

void ConcreteParticle::OnPhysicsStep() {
    engine::physics::Rigidbody2D* body = _rigidbody.Get();
    if (!body || _gone) return;
    const engine::Vec2 v = body->Velocity();
    const float speed = v.Length();
    if (speed > _maxVelocity) body->SetVelocity(v * (_maxVelocity / speed));
}

void ConcreteParticle::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (_gone || !collision.other) return;
    PlaySplash();
    if (CheckEnemyCollision(collision)) return;
    if (Utils::IsLayerMaskHasLayer(_collisionLayer, collision.other->Layer())) TransformToConcrete();
}

void ConcreteParticle::OnTriggerEnter(engine::physics::Collider& other) {
    if (_gone || !Utils::IsLayerMaskHasLayer(_concreteLayer, other.Layer())) return;
    _gone = true;
    GetWorld().Destroy(&GetNode());
}

bool ConcreteParticle::CheckEnemyCollision(const engine::physics::Collision& collision) {
    engine::Node& other = collision.other->GetNode();
    auto* enemy = other.GetComponent<Enemy::EnemyCharacter>();
    auto* ground = other.GetComponent<Components::GroundCheckComponent>();
    if (!enemy || !ground || !ground->IsGrounded()) return false;
    enemy->FreezeByConcreteLump();
    _gone = true;
    GetWorld().Destroy(&GetNode());
    return true;
}

void ConcreteParticle::TransformToConcrete() {
    _gone = true;
    if (engine::Node* parent = _concreteParent.Get()) GetNode().SetParent(parent, true);
    // The body goes at once, not at the end of the frame, so the set shape never moves with it.
    if (engine::physics::Rigidbody2D* body = _rigidbody.Get()) {
        body->SetVelocity({0, 0});
        body->SetEnabled(false);
    }
    if (auto* polygon = GetComponent<engine::physics::PolygonCollider>())
        polygon->SetEnabled(true);
    else
        engine::Log::Warning("{}: a lump without a PolygonCollider sets into nothing solid", GetNode().Path());
    if (auto* circle = GetComponent<engine::physics::CircleCollider>()) {
        circle->SetEnabled(false);
        GetWorld().Destroy(circle);
    }
    if (GetNode().ChildCount() > 0) GetWorld().Destroy(GetNode().Child(0));
    if (engine::Node* look = _setLook.Get()) look->SetActive(true);
    if (engine::physics::Rigidbody2D* body = _rigidbody.Get()) GetWorld().Destroy(body);
    GetWorld().Destroy(this);
}

void ConcreteParticle::OnDestroyed() { PlaySplash(); }

void ConcreteParticle::PlaySplash() {
    if (!_soundService) return;
    const engine::Vec3 at = GetNode().Position();
    _soundService->PlayOneShot(_concreteReference, {at.x, at.y});
}

} // namespace Tamblor::Code::Runtime::Environment
