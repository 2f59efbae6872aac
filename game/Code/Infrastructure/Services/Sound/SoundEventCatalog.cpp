#include "Code/Infrastructure/Services/Sound/SoundEventCatalog.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Tamblor::Code::Infrastructure::Services::Sound {

using engine::audio::EventReference;

SoundEventCatalog::SoundEventCatalog(EventReference ambience, EventReference music, EventReference comicsMusic,
                                     EventReference winSound, EventReference loseSound)
    : _ambience(std::move(ambience)), _music(std::move(music)), _comicsMusic(std::move(comicsMusic)),
      _winSound(std::move(winSound)), _loseSound(std::move(loseSound)) {}

SoundEventCatalog SoundEventCatalog::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Sound event catalog {}: cannot be read; the game's own sounds stay silent", path);
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromText(ss.str(), path);
}

SoundEventCatalog SoundEventCatalog::FromText(const std::string& text, const std::string& sourceName) {
    SoundEventCatalog catalog;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("Sound event catalog {}: not a JSON object; the game's own sounds stay silent", sourceName);
        return catalog;
    }
    auto read = [&](const char* field, EventReference& out) {
        auto it = root.find(field);
        if (it == root.end() || !it->is_string() || it->get<std::string>().rfind("event:/", 0) != 0) {
            engine::Log::Warning("Sound event catalog {}: field '{}' is missing or not an \"event:/...\" path; "
                                 "that sound stays silent",
                                 sourceName, field);
            return;
        }
        out = EventReference(it->get<std::string>());
    };
    read("_ambience", catalog._ambience);
    read("_music", catalog._music);
    read("_comicsMusic", catalog._comicsMusic);
    read("_winSound", catalog._winSound);
    read("_loseSound", catalog._loseSound);
    return catalog;
}

} // namespace Tamblor::Code::Infrastructure::Services::Sound
