#include "Code/Runtime/Environment/ConcreteParticle.h"

#include "Code/Extensions/Utils.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/MovementComponent.h"
#include "Code/Runtime/Enemy/EnemyCharacter.h"

#include "engine/audio/EventReferenceField.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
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
    // Lying on ground no new contact begins, so a lump held back by a character looks again itself.
    if (_waitingToSet && TouchesSettingGround()) TrySetClearOfCharacters(false);
}

void ConcreteParticle::OnCollisionEnter(const engine::physics::Collision& collision) {
    if (_gone || !collision.other) return;
    PlaySplash();
    if (CheckEnemyCollision(collision)) return;
    if (Utils::IsLayerMaskHasLayer(_collisionLayer, collision.other->Layer())) TrySetClearOfCharacters(true);
}

void ConcreteParticle::OnTriggerEnter(engine::physics::Collider& other) {
    if (_gone || !Utils::IsLayerMaskHasLayer(_concreteLayer, other.Layer())) return;
    _gone = true;
    GetWorld().Destroy(&GetNode());
}

bool ConcreteParticle::CheckEnemyCollision(const engine::physics::Collision& collision) {
    return TryEncase(collision.other->GetNode());
}

bool ConcreteParticle::TryEncase(engine::Node& other) {
    auto* enemy = other.GetComponent<Enemy::EnemyCharacter>();
    auto* ground = other.GetComponent<Components::GroundCheckComponent>();
    if (!enemy || !ground || !ground->IsGrounded()) return false;
    enemy->FreezeByConcreteLump();
    _gone = true;
    GetWorld().Destroy(&GetNode());
    return true;
}

bool ConcreteParticle::TrySetClearOfCharacters(bool justLanded) {
    // Set concrete inside a character would trap him in a fixed block (and Box2D would spend its time
    // of impact budget prising them apart), so the set shape is checked against them first.
    auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    bool blocked = false;
    if (physics) {
        for (engine::physics::Collider* c : physics->OverlapPolygonAll(SetShapeInWorld())) {
            engine::physics::Rigidbody2D* owner = c->AttachedRigidbody();
            engine::Node& other = owner ? owner->GetNode() : c->GetNode();
            if (&other == &GetNode()) continue;
            if (justLanded && TryEncase(other)) return true;
            // An enemy in the air, the builder, or anyone beside a lump already lying wet: stay wet. A rival already
            // encased is a fixed block now, ground like any other, so the lump may set against (or into) it.
            const bool pinned =
                owner && (owner->Constraints() & engine::physics::FREEZE_POSITION) == engine::physics::FREEZE_POSITION;
            if (!pinned &&
                (other.GetComponent<Enemy::EnemyCharacter>() || other.GetComponent<Components::MovementComponent>()))
                blocked = true;
        }
    }
    _waitingToSet = blocked;
    if (blocked) return false;
    TransformToConcrete();
    return true;
}

bool ConcreteParticle::TouchesSettingGround() const {
    const auto* physics = GetWorld().GetSystem<engine::physics::PhysicsWorld>();
    const auto* circle = GetComponent<engine::physics::CircleCollider>();
    const engine::physics::Rigidbody2D* body = _rigidbody.Get();
    if (!physics || !circle || !body) return false;
    constexpr float CONTACT_MARGIN = 0.02f; // resting contacts keep a skin of about a centimetre
    const engine::Vec2 centre = body->Position() + circle->Offset().Rotated(body->Rotation());
    return !physics
                ->OverlapCircleAll(centre, circle->Radius() + CONTACT_MARGIN, static_cast<uint32_t>(_collisionLayer),
                                   false)
                .empty();
}

std::vector<engine::Vec2> ConcreteParticle::SetShapeInWorld() const {
    std::vector<engine::Vec2> out;
    const auto* polygon = GetComponent<engine::physics::PolygonCollider>();
    const engine::physics::Rigidbody2D* body = _rigidbody.Get();
    if (!polygon || !body) return out;
    for (engine::Vec2 p : polygon->Points())
        out.push_back(body->Position() + (p + polygon->Offset()).Rotated(body->Rotation()));
    return out;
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
