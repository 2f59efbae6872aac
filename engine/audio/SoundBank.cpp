/*
 * Turns the JSON text of a bank into a list of buses and a map of events, then loads the WAV clips
 * the events name. The order matters: buses come first because events store bus indices, an
 * event's parameters come before its sounds because a sound's condition names one, and clips come
 * last, when the events are in the map. Problems gather in one error list: an unreadable or
 * unparsable bank leaves only the root bus and no events, while a bad entry is reported and the
 * rest still loads.
 */
#include "engine/audio/SoundBank.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/PathRules.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <SDL_thread.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

namespace engine::audio {

using nlohmann::json;

namespace {

using assets::JsonCursor;

// A bad member keeps its default; the problem is logged once the bank is read.
void ReadClamped(const JsonCursor& obj, const char* key, float& out, float lo, float hi) {
    // Clamping applies only to a value that was read, so the caller's default passes through
    // untouched.
    if (assets::ReadMember(obj, key, out)) out = std::clamp(out, lo, hi);
}

// A parameter whose value is not an object is still added with default limits, so a sound's
// condition can name it.
std::vector<ParameterDesc> ReadParameters(const JsonCursor& params) {
    std::vector<ParameterDesc> out;
    for (auto it = params.Value().begin(); it != params.Value().end(); ++it) {
        ParameterDesc pd;
        pd.name = it.key();
        const JsonCursor p = params[it.key()];
        if (p.ExpectObject()) {
            assets::ReadMember(p, "min", pd.min);
            assets::ReadMember(p, "max", pd.max);
            assets::ReadMember(p, "default", pd.defaultValue);
            // Swapped before the clamp below, which needs its limits in order: min 5, max 1 and
            // default 9 become the range 1 to 5 with default 5.
            if (pd.max < pd.min) std::swap(pd.min, pd.max);
            pd.defaultValue = std::clamp(pd.defaultValue, pd.min, pd.max);
        }
        out.push_back(pd);
    }
    return out;
}

// {"when": {"<parameter>": value}}: the sound plays only at that value of one of the event's parameters.
void ReadWhen(const JsonCursor& w, const std::vector<ParameterDesc>& parameters, SoundEntry& entry) {
    // Exactly one member is accepted, since an entry has room for one parameter and one value.
    if (!w.IsObject() || w.Size() != 1) {
        w.Fail("must be one parameter name with a number");
        return;
    }
    entry.whenParameter = w.Value().begin().key();
    if (auto v = w[entry.whenParameter].AsFloat()) entry.whenValue = *v;
    bool known =
        std::any_of(parameters.begin(), parameters.end(), [&](auto& p) { return p.name == entry.whenParameter; });
    // The entry keeps the unknown name; this only reports it.
    if (!known) w.Fail("names the unknown parameter '" + entry.whenParameter + "'");
}

// One entry of an event's "sounds": a file name, or {"file", "volume", "when"}, and the file's path inside
// the sound folder. Nothing for an entry left out; its clip is loaded later, with the others.
std::optional<SoundEntry> ReadSound(const JsonCursor& s, const std::vector<ParameterDesc>& parameters,
                                    const std::string& soundDir, std::string& resolvedPath) {
    // The path is written only when an entry is returned, so the caller must test the result
    // before using it.
    SoundEntry entry;
    if (s.Value().is_string()) {
        entry.file = *s.AsString();
    } else if (s.IsObject() && s["file"].Value().is_string()) {
        entry.file = *s["file"].AsString();
        ReadClamped(s, "volume", entry.volume, 0.0f, 4.0f);
        if (s.Has("when")) ReadWhen(s["when"], parameters, entry);
    } else {
        s.Fail("needs a field 'file'; sound left out");
        return std::nullopt;
    }
    auto file = assets::ResolveInsideFolder(soundDir, entry.file);
    if (!file) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal + temporary chain here.
        std::string message = "\"";
        // At most 200 characters of the name go into the message, so a very long one cannot flood
        // the log.
        message.append(entry.file, 0, 200);
        message += "\" is not a plain name inside the sound folder; sound left out";
        s.Fail(message);
        return std::nullopt;
    }
    resolvedPath = file->string();
    return entry;
}

std::string ParentPath(const std::string& busPath) {
    // "bus:/A/B" -> "bus:/A", "bus:/A" -> "bus:/"
    size_t slash = busPath.find_last_of('/');
    // The slash of the prefix "bus:/" is at index 4. Cutting there would leave "bus:", which names
    // no bus, so top-level paths get the root spelled out.
    if (slash == std::string::npos || slash < 4) return "bus:/";
    if (slash == 4) return "bus:/";
    return busPath.substr(0, slash);
}

} // namespace

// A clip still to be loaded and the place it belongs. The sound is found by event path and index,
// not by pointer, because the event's list grows while it is read and is then moved into the map.
struct SoundBank::PendingClip {
    assets::JsonCursor sound; // for the message when it cannot be read
    std::string event;
    size_t index;
    std::string file, path;
};

// The two bus lists run in parallel, and the root always has index 0 and parent -1.
void SoundBank::Reset() {
    _busPaths = {"bus:/"};
    _busParents = {-1};
    _events.clear();
}

// Gives -1 for an unknown path, which callers use as the test for existence.
int SoundBank::FindBus(const std::string& path) const {
    for (size_t i = 0; i < _busPaths.size(); ++i)
        if (_busPaths[i] == path) return static_cast<int>(i);
    return -1;
}

const EventDesc* SoundBank::FindEvent(const std::string& path) const {
    auto it = _events.find(path);
    return it == _events.end() ? nullptr : &it->second;
}

bool SoundBank::Load(const std::string& bankPath, const std::string& soundDir) {
    assets::DataErrors errors;
    auto text = assets::JsonReader::ReadText(bankPath, bankPath, errors, assets::JsonLimits{}.maxBytes);
    if (!text) {
        // Clears what an earlier load left, as LoadFromText, which otherwise does so, is not
        // reached.
        Reset();
        Log::Error("Sound bank {}: {}; every event stays silent", bankPath, errors.All().front().message);
        return false;
    }
    return LoadFromText(*text, bankPath, soundDir);
}

bool SoundBank::LoadFromText(const std::string& text, const std::string& sourceName, const std::string& soundDir) {
    // Done before parsing, so a failed load leaves an empty bank instead of the previous one.
    Reset();
    assets::DataErrors errors;
    auto parsed = assets::JsonReader::Parse(text, sourceName, errors);
    if (parsed && !parsed->is_object()) errors.Add(sourceName, "", "not a JSON object");
    // Errors found up to here concern the whole text and end the load. Later ones go into the same
    // list but only become warnings, and the result is still true.
    if (!errors.Empty()) {
        Log::Error("Sound bank {}; every event stays silent", errors.All().front().ToString());
        return false;
    }
    const JsonCursor root(*parsed, sourceName, errors);
    // Has to run before the events, which look their bus up in this list.
    ReadBuses(root);
    if (!root["events"].IsObject()) {
        root.FailAt("events", "missing or not an object");
    } else {
        std::vector<PendingClip> pending;
        const JsonCursor events = root["events"];
        for (auto it = events.Value().begin(); it != events.Value().end(); ++it) {
            const JsonCursor e = events[it.key()];
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (it.key().rfind("event:/", 0) != 0) {
                e.Fail("the name must start with \"event:/\"; event left out");
                continue;
            }
            if (!e.ExpectObject()) continue;
            ReadEvent(e, it.key(), soundDir, pending);
        }
        // Waits until all events are stored, because the clips are written into the map's entries.
        LoadClips(pending);
    }
    if (!errors.Empty())
        Log::Warning("Sound bank {}: {} entries cannot be used as written; a bad member keeps its default", sourceName,
                     errors.Count());
    errors.LogWarnings();
    return true;
}

// A bank without a bus list is valid and has just the root.
void SoundBank::ReadBuses(const JsonCursor& root) {
    if (!root.Has("buses")) return;
    const JsonCursor buses = root["buses"];
    if (!buses.ExpectArray()) return;
    std::vector<std::string> paths;
    for (size_t i = 0; i < buses.Size(); ++i) {
        auto path = buses.At(i).AsString();
        if (!path) continue;
        if (path->rfind("bus:/", 0) != 0) {
            buses.At(i).Fail("not a \"bus:/...\" path");
            continue;
        }
        paths.push_back(*path);
    }
    // Shorter paths first, so every parent is placed before its children.
    std::stable_sort(paths.begin(), paths.end(), [](auto& a, auto& b) {
        return std::count(a.begin(), a.end(), '/') < std::count(b.begin(), b.end(), '/');
    });
    for (const std::string& p : paths) {
        // Skips repeats, and also an explicit "bus:/", which Reset has already placed.
        if (FindBus(p) >= 0) continue;
        int parent = FindBus(ParentPath(p));
        if (parent < 0) {
            buses.Fail("bus '" + p + "' has no parent bus '" + ParentPath(p) + "'; placed under \"bus:/\"");
            // With "bus:/A/B" listed but not "bus:/A", the bus keeps its full path and hangs under
            // the root.
            parent = 0;
        }
        // Appended after its parent, so a parent's index stays below its child's, the order the
        // mixer also keeps.
        _busPaths.push_back(p);
        _busParents.push_back(parent);
    }
}

void SoundBank::ReadEvent(const JsonCursor& e, const std::string& path, const std::string& soundDir,
                          std::vector<PendingClip>& pending) {
    EventDesc desc;
    desc.path = path;
    if (e.Has("bus")) {
        std::string bus;
        if (assets::ReadMember(e, "bus", bus) && FindBus(bus) >= 0)
            desc.busPath = bus;
        else
            e.FailAt("bus", "names no bus of the bank; played on \"bus:/\"");
    }
    // Looked up once here, so the event carries an index as well as the path.
    desc.bus = FindBus(desc.busPath);
    assets::ReadMember(e, "loop", desc.loop);
    assets::ReadMember(e, "sustain", desc.sustain);
    assets::ReadMember(e, "spatial", desc.spatial);
    ReadClamped(e, "volume", desc.volume, 0.0f, 4.0f);
    ReadClamped(e, "fadeOut", desc.fadeOut, 0.0f, 30.0f);
    ReadClamped(e, "crossfade", desc.crossfade, 0.0f, 30.0f);
    if (e.Has("maxInstances")) {
        if (auto n = e["maxInstances"].AsInt(0, 256)) desc.maxInstances = *n;
    }
    if (e.Has("choose")) {
        if (auto mode =
                assets::ParseEnum<ChooseMode>(e["choose"], {{"all", ChooseMode::All}, {"random", ChooseMode::Random}}))
            desc.choose = *mode;
    }
    // Read before the sounds, whose conditions are checked against these names.
    if (e.Has("parameters") && e["parameters"].ExpectObject()) desc.parameters = ReadParameters(e["parameters"]);
    const JsonCursor sounds = e["sounds"];
    if (!sounds.IsArray()) {
        sounds.Fail("missing or not a list; the event is silent");
    } else {
        for (size_t i = 0; i < sounds.Size(); ++i) {
            const JsonCursor s = sounds.At(i);
            std::string resolved;
            auto entry = ReadSound(s, desc.parameters, soundDir, resolved);
            if (!entry) continue;
            // The list's size before the push is the index this sound will get. Counting kept
            // sounds matters: if the second of three is left out, the third gets index 1, not 2.
            // The file name is copied here before the entry is moved away.
            pending.push_back({s, path, desc.sounds.size(), entry->file, resolved});
            desc.sounds.push_back(std::move(*entry));
        }
    }
    // An event without usable sounds is stored too, so looking it up still succeeds.
    _events.emplace(path, std::move(desc));
}

void SoundBank::LoadClips(const std::vector<PendingClip>& pending) {
    // Each file once (several events may play it), read by a few threads at a time: the long music
    // and ambience files would otherwise hold up the first frame one after another.
    struct Loaded {
        std::string path;
        std::shared_ptr<const AudioClip> clip;
        std::string error;
    };
    std::map<std::string, Loaded> files;
    // A file name already in the map is not added again, so events that share a file share one
    // clip.
    for (const PendingClip& p : pending) files.emplace(p.file, Loaded{p.path, nullptr, {}});
    std::vector<Loaded*> work;
    // These pointers stay valid because the map is not changed any more.
    for (auto& [name, loaded] : files) work.push_back(&loaded);
    std::atomic<size_t> next{0};
    auto reader = [&] {
        // The atomic counter gives each index to one thread, and each thread writes only to the
        // entries it took, so no lock is needed.
        for (size_t i = next++; i < work.size(); i = next++)
            work[i]->clip = AudioClip::LoadWav(work[i]->path, work[i]->error);
    };
    // The core count may be reported as 0 and then counts as 1. With 3 files on 8 cores this gives
    // 3 threads: two helpers and the calling one.
    const size_t threads = std::min<size_t>(work.size(), std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4));
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back([&reader] {
            reader();
            SDL_TLSCleanup(); // SDL keeps its error text per thread; a thread it did not start must free it
        });
    // The calling thread reads as well, so a bank with one file starts no helper.
    reader();
    // The helpers use locals of this method, and their results may be read only after they have
    // ended.
    for (std::thread& t : helpers) t.join();
#if defined(__GLIBC__)
    // The readers' malloc arenas still hold the files' raw bytes, freed once converted: give them back.
    if (!helpers.empty()) malloc_trim(0);
#endif

    // Back on one thread, since the failure messages all go to the same error list.
    for (const PendingClip& p : pending) {
        const Loaded& loaded = files.at(p.file);
        // A file that failed leaves a null clip but keeps its entry, so the indices of the other
        // sounds hold; the mixer starts no voice for a null clip.
        _events.at(p.event).sounds.at(p.index).clip = loaded.clip;
        if (!loaded.clip)
            p.sound.Fail("\"" + p.file + "\" cannot be loaded (" + (loaded.error.empty() ? "see above" : loaded.error) +
                         "); it stays silent");
    }
}

} // namespace engine::audio
