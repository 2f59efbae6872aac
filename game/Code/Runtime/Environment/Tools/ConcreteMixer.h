#pragma once
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"

#include <cstdint>

namespace Tamblor::Code::Runtime::Environment::Tools {

/// Pours lumps of concrete while the level has turned it far enough from upright, one every
/// `_spawnDelay` seconds, up to `_maxConcreteLumpCount` in a level.
class ConcreteMixer final : public engine::Component, public engine::di::Injectable<ConcreteMixer> {
public:
    static constexpr int32_t MAX_ANGLE = 360;
    static constexpr int32_t DEFAULT_MAX_LUMPS = 50;

    void Constructor(Infrastructure::Services::StaticData::IStaticDataService& staticData,
                     Infrastructure::Services::Sound::ISoundService& soundService);

    bool IsActive() const { return _isActive; }
    int32_t SpawnedConcreteLumpCount() const { return _spawnedConcreteLumpCount; }
    int32_t MaxConcreteLumpCount() const { return _maxConcreteLumpCount; }
    float AngleActive() const { return _angleActive; }
    float SpawnDelay() const { return _spawnDelay; }
    engine::audio::AudioEmitter* PourEmitter() const { return _pourEmitter.Get(); }

    static void DescribeFields(engine::assets::ComponentType<ConcreteMixer>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    /// Updates `_isActive` from the mixer's angle and the lumps left; returns the value it had before.
    bool CanSpawnLump();
    void UpdateConcreteLumpSpawn();
    void Spawn();
    /// The drum's rumble plays exactly while the mixer pours (put right after a pause restarted it).
    void UpdatePourSound();

    float _angleActive = 90;
    float _spawnDelay = 0.25f;
    int32_t _maxConcreteLumpCount = DEFAULT_MAX_LUMPS;
    engine::assets::TemplatePtr _concreteLumpTemplate;
    /// Parent of set concrete; the mixer's own parent when the content names none, so it turns with the level.
    engine::Handle<engine::Node> _transform;
    /// Where lumps appear (the drum's mouth); the mixer's node when the content names none.
    engine::Handle<engine::Node> _spawnPoint;
    /// The pouring loop, optional.
    engine::Handle<engine::audio::AudioEmitter> _pourEmitter;
    int32_t _spawnedConcreteLumpCount = 0;
    float _time = 0;
    bool _isActive = false;
    bool _warnedNoTemplate = false;
    Infrastructure::Services::StaticData::IStaticDataService* _staticData = nullptr;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
};

} // namespace Tamblor::Code::Runtime::Environment::Tools
