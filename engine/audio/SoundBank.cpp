#include "engine/audio/SoundBank.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine::audio {

using nlohmann::json;

namespace {

// A bank names plain files inside its sound folder; anything that could walk out of it is refused.
bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.front() == '\\') return false;
    if (name.find("..") != std::string::npos || name.find(':') != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == '/';
    });
}

bool ReadNumber(const json& obj, const char* key, float& out, const std::string& where) {
    if (!obj.contains(key)) return true;
    const json& v = obj[key];
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
        Log::Warning("{}: field '{}' is not a number; default kept", where, key);
        return false;
    }
    out = v.get<float>();
    return true;
}

bool ReadBool(const json& obj, const char* key, bool& out, const std::string& where) {
    if (!obj.contains(key)) return true;
    if (!obj[key].is_boolean()) {
        Log::Warning("{}: field '{}' is not true or false; default kept", where, key);
        return false;
    }
    out = obj[key].get<bool>();
    return true;
}

std::string ParentPath(const std::string& busPath) {
    // "bus:/A/B" -> "bus:/A", "bus:/A" -> "bus:/"
    size_t slash = busPath.find_last_of('/');
    if (slash == std::string::npos || slash < 4) return "bus:/";
    if (slash == 4) return "bus:/";
    return busPath.substr(0, slash);
}

} // namespace

void SoundBank::Reset() {
    _busPaths = {"bus:/"};
    _busParents = {-1};
    _events.clear();
}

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
        Reset();
        Log::Error("Sound bank {}: {}; every event stays silent", bankPath, errors.All().front().message);
        return false;
    }
    return LoadFromText(*text, bankPath, soundDir);
}

bool SoundBank::LoadFromText(const std::string& text, const std::string& sourceName, const std::string& soundDir) {
    Reset();
    assets::DataErrors errors;
    auto parsed = assets::JsonReader::Parse(text, sourceName, errors);
    if (!parsed || !parsed->is_object()) {
        Log::Error("Sound bank {}: {}; every event stays silent", sourceName,
                   parsed ? "not a JSON object" : errors.All().front().message);
        return false;
    }
    const json& root = *parsed;

    if (root.contains("buses")) {
        if (!root["buses"].is_array()) {
            Log::Warning("Sound bank {}: field 'buses' is not a list", sourceName);
        } else {
            std::vector<std::string> paths;
            for (const json& b : root["buses"]) {
                if (!b.is_string() || b.get<std::string>().rfind("bus:/", 0) != 0) {
                    Log::Warning("Sound bank {}: field 'buses' holds an entry that is not a \"bus:/...\" path",
                                 sourceName);
                    continue;
                }
                paths.push_back(b.get<std::string>());
            }
            // Shorter paths first, so every parent is placed before its children.
            std::stable_sort(paths.begin(), paths.end(), [](auto& a, auto& b) {
                return std::count(a.begin(), a.end(), '/') < std::count(b.begin(), b.end(), '/');
            });
            for (const std::string& p : paths) {
                if (FindBus(p) >= 0) continue;
                int parent = FindBus(ParentPath(p));
                if (parent < 0) {
                    Log::Warning("Sound bank {}: bus '{}' has no parent bus '{}'; placed under \"bus:/\"", sourceName,
                                 p, ParentPath(p));
                    parent = 0;
                }
                _busPaths.push_back(p);
                _busParents.push_back(parent);
            }
        }
    }

    if (!root.contains("events") || !root["events"].is_object()) {
        Log::Warning("Sound bank {}: field 'events' is missing or not an object", sourceName);
        return true;
    }
    std::map<std::string, std::shared_ptr<const AudioClip>> clips; // a file used by several events loads once
    for (auto& [path, e] : root["events"].items()) {
        std::string where = "Sound bank " + sourceName + ": event '" + path + "'";
        if (path.rfind("event:/", 0) != 0) {
            Log::Warning("{}: the name must start with \"event:/\"; event left out", where);
            continue;
        }
        if (!e.is_object()) {
            Log::Warning("{}: not an object; event left out", where);
            continue;
        }
        EventDesc desc;
        desc.path = path;
        if (e.contains("bus")) {
            if (e["bus"].is_string() && FindBus(e["bus"].get<std::string>()) >= 0) {
                desc.busPath = e["bus"].get<std::string>();
            } else {
                Log::Warning("{}: field 'bus' names no bus of the bank; played on \"bus:/\"", where);
            }
        }
        desc.bus = FindBus(desc.busPath);
        ReadBool(e, "loop", desc.loop, where);
        ReadBool(e, "sustain", desc.sustain, where);
        ReadBool(e, "spatial", desc.spatial, where);
        ReadNumber(e, "volume", desc.volume, where);
        ReadNumber(e, "fadeOut", desc.fadeOut, where);
        ReadNumber(e, "crossfade", desc.crossfade, where);
        desc.volume = std::clamp(desc.volume, 0.0f, 4.0f);
        desc.fadeOut = std::clamp(desc.fadeOut, 0.0f, 30.0f);
        desc.crossfade = std::clamp(desc.crossfade, 0.0f, 30.0f);
        if (e.contains("choose")) {
            if (e["choose"] == "random") desc.choose = ChooseMode::Random;
            else if (e["choose"] != "all") Log::Warning("{}: field 'choose' is neither \"all\" nor \"random\"", where);
        }
        if (e.contains("parameters") && e["parameters"].is_object()) {
            for (auto& [name, p] : e["parameters"].items()) {
                ParameterDesc pd;
                pd.name = name;
                if (p.is_object()) {
                    std::string pw = where + " parameter '" + name + "'";
                    ReadNumber(p, "min", pd.min, pw);
                    ReadNumber(p, "max", pd.max, pw);
                    ReadNumber(p, "default", pd.defaultValue, pw);
                    if (pd.max < pd.min) std::swap(pd.min, pd.max);
                    pd.defaultValue = std::clamp(pd.defaultValue, pd.min, pd.max);
                }
                desc.parameters.push_back(pd);
            }
        }
        if (!e.contains("sounds") || !e["sounds"].is_array()) {
            Log::Warning("{}: field 'sounds' is missing or not a list; the event is silent", where);
        } else {
            for (size_t i = 0; i < e["sounds"].size(); ++i) {
                const json& s = e["sounds"][i];
                std::string sw = where + " sounds[" + std::to_string(i) + "]";
                SoundEntry entry;
                if (s.is_string()) {
                    entry.file = s.get<std::string>();
                } else if (s.is_object() && s.contains("file") && s["file"].is_string()) {
                    entry.file = s["file"].get<std::string>();
                    ReadNumber(s, "volume", entry.volume, sw);
                    entry.volume = std::clamp(entry.volume, 0.0f, 4.0f);
                    if (s.contains("when")) {
                        const json& w = s["when"];
                        if (w.is_object() && w.size() == 1 && w.begin().value().is_number()) {
                            entry.whenParameter = w.begin().key();
                            entry.whenValue = w.begin().value().get<float>();
                            bool known = std::any_of(desc.parameters.begin(), desc.parameters.end(),
                                                     [&](auto& p) { return p.name == entry.whenParameter; });
                            if (!known)
                                Log::Warning("{}: field 'when' names the unknown parameter '{}'", sw,
                                             entry.whenParameter);
                        } else {
                            Log::Warning("{}: field 'when' must be one parameter name with a number", sw);
                        }
                    }
                } else {
                    Log::Warning("{}: needs a field 'file'; sound left out", sw);
                    continue;
                }
                if (!IsSafeFileName(entry.file)) {
                    Log::Warning("{}: field 'file' \"{}\" is not a plain name inside the sound folder; sound left out",
                                 sw, entry.file);
                    continue;
                }
                std::string error;
                auto cached = clips.find(entry.file);
                if (cached != clips.end()) {
                    entry.clip = cached->second;
                } else {
                    entry.clip = AudioClip::LoadWav(soundDir + "/" + entry.file, error);
                    clips[entry.file] = entry.clip;
                }
                if (!entry.clip)
                    Log::Warning("{}: field 'file' \"{}\" cannot be loaded ({}); it stays silent", sw, entry.file,
                                 error.empty() ? "see the first warning" : error);
                desc.sounds.push_back(std::move(entry));
            }
        }
        _events.emplace(path, std::move(desc));
    }
    return true;
}

} // namespace engine::audio
