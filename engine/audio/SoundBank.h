#pragma once
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::assets {
class JsonCursor;
} // namespace engine::assets

namespace engine::audio {

/// A named parameter of an event with its range.
struct ParameterDesc {
    std::string name;
    float min = 0, max = 1, defaultValue = 0;
};

/// One sound of an event; with a condition it plays only while the parameter is near `whenValue`.
struct SoundEntry {
    std::string file;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    std::string whenParameter; // empty: always
    float whenValue = 0;
};

enum class ChooseMode { All, Random };

struct EventDesc {
    std::string path;
    std::string busPath = "bus:/";
    int bus = 0;
    bool loop = false;
    bool sustain = false; // a finished one-shot holds in sustaining until stopped
    bool spatial = false; // panned and attenuated from the listener
    float volume = 1;
    float fadeOut = 0;       // seconds of a stop that allows fading out
    float crossfade = 0.05f; // seconds for layers switched by a parameter
    int maxInstances = 0;    // instances sounding at once; a start beyond it stays silent (0: no limit)
    ChooseMode choose = ChooseMode::All;
    std::vector<ParameterDesc> parameters;
    std::vector<SoundEntry> sounds;
};

/// The audio project: buses by path and events by path, read from a JSON file. Sound files are
/// looked up in a folder given at load. Bad entries are logged with file and field and left out (a
/// missing sound file leaves its event silent), so a broken bank never stops the game.
class SoundBank {
public:
    /// Reads the bank; returns false (and logs why) only if the file cannot be read or parsed at all,
    /// in which case the bank holds just the root bus.
    bool Load(const std::string& bankPath, const std::string& soundDir);
    /// Same, from JSON text; `sourceName` names the bank in log lines.
    bool LoadFromText(const std::string& text, const std::string& sourceName, const std::string& soundDir);

    /// Bus paths in tree order (parents first); index 0 is "bus:/".
    const std::vector<std::string>& BusPaths() const { return _busPaths; }
    const std::vector<int>& BusParents() const { return _busParents; }
    int FindBus(const std::string& path) const;
    const EventDesc* FindEvent(const std::string& path) const;
    const std::map<std::string, EventDesc>& Events() const { return _events; }

private:
    void Reset();
    void ReadBuses(const assets::JsonCursor& root);
    /// A sound whose file is read once every event is known (the files are read side by side).
    struct PendingClip;
    void ReadEvent(const assets::JsonCursor& e, const std::string& path, const std::string& soundDir,
                   std::vector<PendingClip>& pending);
    void LoadClips(const std::vector<PendingClip>& pending);
    std::vector<std::string> _busPaths{"bus:/"};
    std::vector<int> _busParents{-1};
    std::map<std::string, EventDesc> _events;
};

} // namespace engine::audio
