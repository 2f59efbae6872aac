#include "Code/Infrastructure/Services/Sound/SoundEventCatalog.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Tamblor::Code::Infrastructure::Services::Sound {

using engine::audio::EventReference;

SoundEventCatalog::SoundEventCatalog(EventReference ambience, EventReference music, EventReference comicsMusic,
                                     EventReference winSound, EventReference loseSound)
    : _ambience(std::move(ambience)), _music(std::move(music)), _comicsMusic(std::move(comicsMusic)),
      _winSound(std::move(winSound)), _loseSound(std::move(loseSound)) {}

SoundEventCatalog SoundEventCatalog::Load(const std::string& path) {
    engine::assets::DataErrors errors;
    auto text = engine::assets::JsonReader::ReadText(path, path, errors, engine::assets::JsonLimits{}.maxBytes);
    if (!text) {
        engine::Log::Error("Sound event catalog {}: {}; the game's own sounds stay silent", path,
                           errors.All().front().message);
        return {};
    }
    return FromText(*text, path);
}

SoundEventCatalog SoundEventCatalog::FromText(const std::string& text, const std::string& sourceName) {
    SoundEventCatalog catalog;
    engine::assets::DataErrors errors;
    auto parsed = engine::assets::JsonReader::Parse(text, sourceName, errors);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Sound event catalog {}: {}; the game's own sounds stay silent", sourceName,
                           parsed ? "not a JSON object" : errors.All().front().message);
        return catalog;
    }
    const nlohmann::json& root = *parsed;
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
