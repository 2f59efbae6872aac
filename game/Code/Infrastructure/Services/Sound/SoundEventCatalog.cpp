/*
 * Turns a JSON object into the game's named sound references. Load reads the file up to the
 * reader's default size limit and passes the text to FromText, which fills the catalog field by
 * field. An unreadable file or a root that is not an object gives an entirely empty catalog, while
 * a bad field costs only its own sound.
 */
#include "Code/Infrastructure/Services/Sound/SoundEventCatalog.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"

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
        // Valid JSON such as [] parses without recording an error, so that case needs its own
        // message; reading the first error would find none.
        engine::Log::Error("Sound event catalog {}: {}; the game's own sounds stay silent", sourceName,
                           parsed ? "not a JSON object" : errors.All().front().message);
        return catalog;
    }
    const engine::assets::JsonCursor root(*parsed, sourceName, errors);
    // Writes to the target only after both checks pass, so a rejected field keeps its empty
    // reference.
    auto read = [&](const char* field, EventReference& out) {
        std::string path;
        if (!engine::assets::RequireMember(root, field, path)) return;
        // Searching backwards from position 0 tests the prefix alone: "event:/Win" gives 0 and
        // passes, while "Win" or "x/event:/Win" does not.
        if (path.rfind("event:/", 0) != 0) {
            root.FailAt(field, "not an \"event:/...\" path");
            return;
        }
        out = EventReference(path);
    };
    read("_ambience", catalog._ambience);
    read("_music", catalog._music);
    read("_comicsMusic", catalog._comicsMusic);
    read("_winSound", catalog._winSound);
    read("_loseSound", catalog._loseSound);
    // Problems from all the reads are collected first, so one bad field does not hide the next.
    errors.LogWarnings("; that sound stays silent");
    return catalog;
}

} // namespace Tamblor::Code::Infrastructure::Services::Sound
