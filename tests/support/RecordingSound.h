/*
 * Fulfils the sound service interface without an audio engine and keeps a trace of what was asked
 * of it. Two calls, `Init` and `ClearInGameEmitters`, go by name into a list the test may share
 * with other recorders, which shows their order in the wider flow. One-shots and level emitters go
 * into vectors of their own, and the remaining requests are dropped or answered with fixed values.
 */
#pragma once
// A sound service that plays nothing; given a list, it notes the calls the game's flow cares about.
#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include <string>
#include <vector>

namespace testing_support {

class RecordingSound final : public Tamblor::Code::Infrastructure::Services::Sound::ISoundService {
public:
    using VolumeType = Tamblor::Code::Infrastructure::Services::Sound::VolumeType;
    // The list isn't owned and has to outlive this object. With null, the named calls go
    // unrecorded but the vectors below still fill.
    explicit RecordingSound(std::vector<std::string>* calls = nullptr) : _calls(calls) {}

    const Tamblor::Code::Infrastructure::Services::Sound::SoundEventCatalog& SoundEvents() const override {
        // The reference points into this object and is good only as long as it lives.
        return _catalog;
    }
    void Init() override { Note("Sound.Init"); }
    void InitializeAmbience(const engine::audio::EventReference&) override {}
    void InitializeMusic(const engine::audio::EventReference&) override {}
    void SetAmbienceParameter(const std::string&, float) override {}
    void SetMusicParameter(const std::string&, float) override {}
    void PlayOneShot(const engine::audio::EventReference& reference, engine::Vec2 position) override {
        oneShots.push_back({reference.Path, position});
    }
    engine::audio::EventInstance CreateInstance(const engine::audio::EventReference&) override { return {}; }
    engine::audio::AudioEmitter* InitializeEventEmitter(const engine::audio::EventReference&, engine::Node&) override {
        // Callers get null here, never an emitter.
        return nullptr;
    }
    void UpdateVolume(VolumeType, float) override {}
    // Full volume whatever `UpdateVolume` was given, since that call stores nothing.
    float GetVolume(VolumeType) const override { return 1; }
    void AddLevelEmitter(engine::audio::AudioEmitter* emitter) override { levelEmitters.push_back(emitter); }
    // Notes the call only; `levelEmitters` keeps its entries, so a test can still look at what was
    // added before the clear.
    void ClearInGameEmitters() override { Note("ClearInGameEmitters"); }
    void CleanUp() override {}
    void ResumeInGameSounds() override {}
    void StopInGameSounds() override {}

    struct OneShot {
        std::string path;
        engine::Vec2 position;
    };
    /// Every one-shot asked for, in order (kept apart from the flow's calls).
    std::vector<OneShot> oneShots;
    /// Every AddLevelEmitter call, in order, duplicates included.
    std::vector<engine::audio::AudioEmitter*> levelEmitters;
    // Compares whole paths exactly, and gives 0 for one that was never played.
    size_t CountOneShots(const std::string& path) const {
        size_t n = 0;
        for (auto& s : oneShots) n += s.path == path ? 1 : 0;
        return n;
    }

private:
    void Note(const char* call) {
        if (_calls) _calls->push_back(call);
    }
    std::vector<std::string>* _calls;
    Tamblor::Code::Infrastructure::Services::Sound::SoundEventCatalog _catalog;
};

} // namespace testing_support
