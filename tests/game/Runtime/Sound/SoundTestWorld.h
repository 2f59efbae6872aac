#pragma once
// A bare world for sound components: physics, routines, a silent audio engine on the game's bank, and
// either the call-noting sound service or the real one.
#include "support/RecordingSound.h"

#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"
#include "Code/Runtime/Sound/ObjectSoundComponent.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/routine/RoutineSystem.h"

#include <functional>

namespace soundtest {

struct SoundTestWorld {
    engine::World world;
    engine::audio::AudioSystem& audio = world.AddSystem<engine::audio::AudioSystem>(
        engine::SystemOrder::Audio,
        engine::audio::AudioEngine::Create({std::string(TAMBLOR_CONTENT_DIR) + "/audio/bank.json",
                                            std::string(TAMBLOR_GENERATED_DIR) + "/audio",
                                            engine::audio::OutputMode::Silent}));
    engine::physics::PhysicsWorld& physics =
        world.AddSystem<engine::physics::PhysicsWorld>(engine::SystemOrder::Physics);
    testing_support::RecordingSound recording;
    engine::platform::MemoryPreferenceStore store;
    Tamblor::Code::Infrastructure::Services::SaveLoadService::PersistentProgressService progress;
    Tamblor::Code::Infrastructure::Services::SaveLoadService::SaveLoadService saveLoad{progress, store};
    Tamblor::Code::Infrastructure::Services::Sound::SoundService* real = nullptr;
    Tamblor::Code::Infrastructure::Services::Sound::ISoundService* sound = &recording;
    /// Extra injection for the components a test adds (characters, animators).
    std::function<void(engine::Component&)> inject;

    SoundTestWorld() {
        engine::routine::RoutineSystem::Install(world);
        world.SetDefaultInjector([this](engine::Component& c) {
            if (auto* o = dynamic_cast<Tamblor::Code::Runtime::Sound::ObjectSoundComponent*>(&c)) o->Construct(*sound);
            if (inject) inject(c);
        });
    }
    /// Swaps the call-noting service for the real one (level emitters, pause and resume).
    void UseRealSoundService() {
        progress.SetProgress(Tamblor::Code::Infrastructure::Services::SaveLoadService::PlayerProgress{});
        real = world.CreateNode("ProjectContext")
                   ->AddComponent<Tamblor::Code::Infrastructure::Services::Sound::SoundService>();
        real->Construct(progress, saveLoad);
        real->Init();
        sound = real;
    }
    engine::Node* Floor(engine::Vec2 at = {0, -0.5f}, engine::Vec2 size = {40, 1}) {
        engine::Node* floor = world.CreateNode("Floor");
        floor->SetPosition({at.x, at.y, 0});
        floor->AddComponent<engine::physics::BoxCollider>(size);
        return floor;
    }
    /// A loose box at `at`; the sound component is added after its body, as content orders them.
    template <class SoundT> SoundT* Body(engine::Vec2 at, const char* name = "Box") {
        engine::Node* n = world.CreateNode(name);
        n->SetPosition({at.x, at.y, 0});
        n->AddComponent<engine::physics::Rigidbody2D>();
        n->AddComponent<engine::physics::BoxCollider>(engine::Vec2{0.96f, 0.96f});
        return n->AddComponent<SoundT>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(engine::Time::DEFAULT_FIXED_STEP);
    }
};

inline engine::physics::Rigidbody2D& BodyOf(engine::Component& c) {
    return *c.GetNode().GetComponent<engine::physics::Rigidbody2D>();
}

} // namespace soundtest
