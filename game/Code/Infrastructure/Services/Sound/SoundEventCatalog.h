#pragma once
#include "engine/audio/EventReference.h"

#include <string>

namespace Tamblor::Code::Infrastructure::Services::Sound {

/// The five sounds the game itself names, authored with the sound service's content.
class SoundEventCatalog {
public:
    SoundEventCatalog() = default;
    SoundEventCatalog(engine::audio::EventReference ambience, engine::audio::EventReference music,
                      engine::audio::EventReference comicsMusic, engine::audio::EventReference winSound,
                      engine::audio::EventReference loseSound);

    /// Reads the catalog from a JSON file with the five fields ("_ambience", "_music", ...). A missing
    /// file or field is logged with the file and field name and leaves that sound empty (silent).
    static SoundEventCatalog Load(const std::string& path);
    static SoundEventCatalog FromText(const std::string& text, const std::string& sourceName);

    const engine::audio::EventReference& Ambience() const { return _ambience; }
    const engine::audio::EventReference& Music() const { return _music; }
    const engine::audio::EventReference& ComicsMusic() const { return _comicsMusic; }
    const engine::audio::EventReference& WinSound() const { return _winSound; }
    const engine::audio::EventReference& LoseSound() const { return _loseSound; }

private:
    engine::audio::EventReference _ambience;
    engine::audio::EventReference _music;
    engine::audio::EventReference _comicsMusic;
    engine::audio::EventReference _winSound;
    engine::audio::EventReference _loseSound;
};

} // namespace Tamblor::Code::Infrastructure::Services::Sound
