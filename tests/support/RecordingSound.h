#pragma once
// A sound service that plays nothing; given a list, it notes the calls the game's flow cares about.
#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include <string>
#include <vector>

namespace testing_support {

class RecordingSound final : public Tamblor::Code::Infrastructure::Services::Sound::ISoundService {
public:
    using VolumeType = Tamblor::Code::Infrastructure::Services::Sound::VolumeType;
    explicit RecordingSound(std::vector<std::string>* calls = nullptr) : _calls(calls) {}

    const Tamblor::Code::Infrastructure::Services::Sound::SoundEventCatalog& SoundEvents() const override {
        return _catalog;
    }
    void Init() override { Note("Sound.Init"); }
    void InitializeAmbience(const engine::audio::EventReference&) override {}
    void InitializeMusic(const engine::audio::EventReference&) override {}
    void SetAmbienceParameter(const std::string&, float) override {}
    void SetMusicParameter(const std::string&, float) override {}
    void PlayOneShot(const engine::audio::EventReference&, engine::Vec2) override {}
    engine::audio::EventInstance CreateInstance(const engine::audio::EventReference&) override { return {}; }
    engine::audio::AudioEmitter* InitializeEventEmitter(const engine::audio::EventReference&, engine::Node&) override {
        return nullptr;
    }
    void UpdateVolume(VolumeType, float) override {}
    float GetVolume(VolumeType) const override { return 1; }
    void AddLevelEmitter(engine::audio::AudioEmitter*) override {}
    void ClearInGameEmitters() override { Note("ClearInGameEmitters"); }
    void CleanUp() override {}
    void ResumeInGameSounds() override {}
    void StopInGameSounds() override {}

private:
    void Note(const char* call) {
        if (_calls) _calls->push_back(call);
    }
    std::vector<std::string>* _calls;
    Tamblor::Code::Infrastructure::Services::Sound::SoundEventCatalog _catalog;
};

} // namespace testing_support
