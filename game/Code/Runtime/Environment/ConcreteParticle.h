#pragma once
#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine::physics {
class Rigidbody2D;
}

namespace Tamblor::Code::Runtime::Environment {

/// One lump of wet concrete poured by a mixer. Flying, it is a small speed-limited body; on solid level
/// geometry it sets into a fixed piece of ground; on an enemy standing on ground it encases the enemy
/// and vanishes. It never sets into a character: a lump whose set shape would overlap a grounded enemy
/// as it lands encases him, and one that would overlap anyone else stays wet until it lies clear. Every
/// contact splashes, and so does the component's end (setting, vanishing, the scene).
class ConcreteParticle final : public engine::Component {
public:
    static constexpr float DEFAULT_MAX_VELOCITY = 6.5f;

    /// By the mixer that poured it: the parent of the set lump and the sound service.
    void Init(engine::Node* parent, Infrastructure::Services::Sound::ISoundService* soundService);

    static void DescribeFields(engine::assets::ComponentType<ConcreteParticle>& type);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnDestroyed() override;

private:
    /// True when the contact encased an enemy (or hit a dead one) and the lump is gone.
    bool CheckEnemyCollision(const engine::physics::Collision& collision);
    /// Encases (or, if dead, just meets) an enemy standing on ground and vanishes; false otherwise.
    bool TryEncase(engine::Node& other);
    /// Sets here unless the set shape would overlap a character; true when the lump is gone. Only a
    /// lump that has just landed encases (like one hitting him); one lying wet only waits for room.
    bool TrySetClearOfCharacters(bool justLanded);
    bool TouchesSettingGround() const;
    std::vector<engine::Vec2> SetShapeInWorld() const;
    void TransformToConcrete();
    void PlaySplash();

    int32_t _concreteLayer = 0;
    int32_t _collisionLayer = 0;
    engine::audio::EventReference _concreteReference;
    float _maxVelocity = DEFAULT_MAX_VELOCITY;
    /// Drawn once the lump has set (the set concrete's look); optional.
    engine::Handle<engine::Node> _setLook;
    engine::Handle<engine::physics::Rigidbody2D> _rigidbody;
    engine::Handle<engine::Node> _concreteParent;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    bool _gone = false;         // set or vanished: later contacts of this step are not for a lump any more
    bool _waitingToSet = false; // met setting ground beside a character: retries every step
};

} // namespace Tamblor::Code::Runtime::Environment
