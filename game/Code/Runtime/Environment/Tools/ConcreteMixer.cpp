/*
 * Spawns lumps at a fixed interval while the node's rotation lies in an active range and the lump
 * limit is not reached. Each frame first works out the active flag, then runs the countdown and
 * spawns at most one lump, and last matches the pouring sound to that flag. A new lump starts
 * under the mixer and is handed the parent for set concrete together with the sound service.
 */
#include "Code/Runtime/Environment/Tools/ConcreteMixer.h"

#include "Code/Runtime/Environment/ConcreteParticle.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Runtime::Environment::Tools {

void ConcreteMixer::Constructor(Infrastructure::Services::StaticData::IStaticDataService& staticData,
                                Infrastructure::Services::Sound::ISoundService& soundService) {
    _staticData = &staticData;
    _soundService = &soundService;
}

void ConcreteMixer::DescribeFields(engine::assets::ComponentType<ConcreteMixer>& type) {
    type.Field("_angleActive", &ConcreteMixer::_angleActive)
        .Field("_spawnDelay", &ConcreteMixer::_spawnDelay)
        .Field("_maxConcreteLumpCount", &ConcreteMixer::_maxConcreteLumpCount)
        .Field("_concreteLumpTemplate", &ConcreteMixer::_concreteLumpTemplate)
        .Field("_transform", &ConcreteMixer::_transform)
        .Field("_spawnPoint", &ConcreteMixer::_spawnPoint)
        .Field("_pourEmitter", &ConcreteMixer::_pourEmitter);
}

void ConcreteMixer::OnFirstFrame() {
    if (auto* emitter = _pourEmitter.Get(); emitter && _soundService) _soundService->AddLevelEmitter(emitter);
}

void ConcreteMixer::OnFrame() {
    // Must come first: it refreshes _isActive, which the sound update reads in the same frame.
    UpdateConcreteLumpSpawn();
    UpdatePourSound();
}

void ConcreteMixer::UpdatePourSound() {
    auto* emitter = _pourEmitter.Get();
    // At time scale 0 the emitter is left alone; the first frame after that compares the two
    // states again.
    if (!emitter || GetWorld().GetTime().TimeScale() == 0) return;
    if (_isActive && !emitter->IsPlaying())
        emitter->Play();
    else if (!_isActive && emitter->IsPlaying())
        emitter->Stop();
}

void ConcreteMixer::OnDestroyed() {
    if (auto* emitter = _pourEmitter.Get()) emitter->Stop();
}

bool ConcreteMixer::CanSpawnLump() {
    const bool wasActive = _isActive;
    const float angle = engine::WrapAngle360(GetNode().Rotation());
    // With _angleActive at 90 the active range is 90 to 270, both ends included; 80 and 300 are
    // outside it.
    if (angle >= _angleActive)
        _isActive =
            angle <= static_cast<float>(MAX_ANGLE) - _angleActive && _spawnedConcreteLumpCount < _maxConcreteLumpCount;
    else
        _isActive = false;
    return wasActive;
}

void ConcreteMixer::UpdateConcreteLumpSpawn() {
    const bool wasActive = CanSpawnLump();
    if (!_isActive) return;
    // Each new activation waits a full delay before its first lump, whatever was left of the
    // previous countdown.
    if (!wasActive) _time = _spawnDelay;
    _time -= GetWorld().GetTime().DeltaTime();
    if (_time <= 0) Spawn();
}

void ConcreteMixer::Spawn() {
    // Counted before anything can fail, so an attempt without a usable template also uses up one
    // of the lumps. The count never goes down.
    ++_spawnedConcreteLumpCount;
    // Adding keeps the overshoot: with a delay of 0.25 and _time at -0.05, the next lump is due in
    // 0.20 seconds.
    _time += _spawnDelay;
    if (!_concreteLumpTemplate) {
        if (!_warnedNoTemplate)
            engine::Log::Error("{}: ConcreteMixer._concreteLumpTemplate is not set; the mixer pours nothing",
                               GetNode().Path());
        _warnedNoTemplate = true;
        return;
    }
    engine::Node* spawnPoint = _spawnPoint ? _spawnPoint.Get() : &GetNode();
    engine::assets::InstantiateOptions options;
    options.parent = &GetNode();
    options.position = spawnPoint->Position();
    options.rotation = 0;
    engine::Node* lump = engine::assets::TemplateInstantiator::Instantiate(GetWorld(), *_concreteLumpTemplate, options);
    if (!lump) return;
    auto* particle = lump->GetComponent<ConcreteParticle>();
    if (!particle) {
        engine::Log::Error("{}: the lump template '{}' has no ConcreteParticle", GetNode().Path(), lump->Name());
        return;
    }
    engine::Node* concreteParent = _transform ? _transform.Get() : GetNode().Parent();
    particle->Init(concreteParent, _soundService);
}

} // namespace Tamblor::Code::Runtime::Environment::Tools
