#include "engine/input/InputRecording.h"

#include "engine/assets/JsonReader.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::input {

using nlohmann::json;

namespace {

constexpr size_t MAX_LINE_BYTES = 4096;
constexpr int MAX_DEPTH = 2;
/// About five hours of busy play; a larger file is not a recording of ours.
constexpr size_t MAX_EVENTS = 1000000;

bool ReadNumber(const json& j, const char* key, double& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) {
        error = std::string("field '") + key + "': expected a number";
        return false;
    }
    out = it->get<double>();
    return true;
}

template <class T> bool ReadInt(const json& j, const char* key, T& out, std::string& error) {
    double v = 0;
    if (!ReadNumber(j, key, v, error)) return false;
    out = static_cast<T>(v);
    return true;
}

} // namespace

std::optional<std::string> InputRecordingFormat::ToLine(uint64_t frame, const SDL_Event& e) {
    json j;
    j["frame"] = frame;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        j["type"] = e.type == SDL_KEYDOWN ? "keydown" : "keyup";
        j["scancode"] = static_cast<int>(e.key.keysym.scancode);
        j["key"] = static_cast<int64_t>(e.key.keysym.sym);
        j["repeat"] = e.key.repeat != 0;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        j["type"] = e.type == SDL_MOUSEBUTTONDOWN ? "mousedown" : "mouseup";
        j["button"] = e.button.button;
        j["x"] = e.button.x;
        j["y"] = e.button.y;
        break;
    case SDL_MOUSEMOTION:
        j["type"] = "mousemove";
        j["x"] = e.motion.x;
        j["y"] = e.motion.y;
        j["dx"] = e.motion.xrel;
        j["dy"] = e.motion.yrel;
        j["buttons"] = e.motion.state;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        j["type"] = e.type == SDL_FINGERDOWN ? "fingerdown" : e.type == SDL_FINGERUP ? "fingerup" : "fingermove";
        j["finger"] = static_cast<int64_t>(e.tfinger.fingerId);
        j["x"] = e.tfinger.x;
        j["y"] = e.tfinger.y;
        j["dx"] = e.tfinger.dx;
        j["dy"] = e.tfinger.dy;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        j["type"] = e.type == SDL_CONTROLLERBUTTONDOWN ? "padbuttondown" : "padbuttonup";
        j["pad"] = e.cbutton.which;
        j["button"] = e.cbutton.button;
        break;
    case SDL_CONTROLLERAXISMOTION:
        j["type"] = "padaxis";
        j["pad"] = e.caxis.which;
        j["axis"] = e.caxis.axis;
        j["value"] = e.caxis.value;
        break;
    default: return std::nullopt;
    }
    return j.dump();
}

std::optional<RecordedEvent> InputRecordingFormat::FromLine(const std::string& line, std::string& error) {
    if (line.size() > MAX_LINE_BYTES) {
        error = "line too long";
        return std::nullopt;
    }
    // An event is a flat object: anything nested deeper is refused before it is parsed.
    if (assets::JsonReader::NestingDepth(line) > MAX_DEPTH) {
        error = "nested too deep for an input event";
        return std::nullopt;
    }
    json j = json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    RecordedEvent r;
    double frame = 0;
    if (!ReadNumber(j, "frame", frame, error)) return std::nullopt;
    if (frame < 0) {
        error = "field 'frame': must not be negative";
        return std::nullopt;
    }
    r.frame = static_cast<uint64_t>(frame);
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
        error = "field 'type': expected text";
        return std::nullopt;
    }
    const std::string type = typeIt->get<std::string>();
    SDL_Event& e = r.event;
    e.common.timestamp = 0;
    bool ok = true;
    if (type == "keydown" || type == "keyup") {
        e.type = type == "keydown" ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = type == "keydown" ? SDL_PRESSED : SDL_RELEASED;
        int scancode = 0;
        int64_t key = 0;
        ok = ReadInt(j, "scancode", scancode, error) && ReadInt(j, "key", key, error);
        if (ok && (scancode < 0 || scancode >= SDL_NUM_SCANCODES)) {
            error = "field 'scancode': out of range";
            ok = false;
        }
        e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
        e.key.keysym.sym = static_cast<SDL_Keycode>(key);
        e.key.repeat = j.value("repeat", false) ? 1 : 0;
    } else if (type == "mousedown" || type == "mouseup") {
        e.type = type == "mousedown" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.state = type == "mousedown" ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        ok = ReadInt(j, "button", e.button.button, error) && ReadInt(j, "x", e.button.x, error) &&
             ReadInt(j, "y", e.button.y, error);
    } else if (type == "mousemove") {
        e.type = SDL_MOUSEMOTION;
        ok = ReadInt(j, "x", e.motion.x, error) && ReadInt(j, "y", e.motion.y, error) &&
             ReadInt(j, "dx", e.motion.xrel, error) && ReadInt(j, "dy", e.motion.yrel, error) &&
             ReadInt(j, "buttons", e.motion.state, error);
    } else if (type == "fingerdown" || type == "fingerup" || type == "fingermove") {
        e.type = type == "fingerdown" ? SDL_FINGERDOWN : type == "fingerup" ? SDL_FINGERUP : SDL_FINGERMOTION;
        double x = 0, y = 0, dx = 0, dy = 0;
        ok = ReadInt(j, "finger", e.tfinger.fingerId, error) && ReadNumber(j, "x", x, error) &&
             ReadNumber(j, "y", y, error) && ReadNumber(j, "dx", dx, error) && ReadNumber(j, "dy", dy, error);
        e.tfinger.x = static_cast<float>(x);
        e.tfinger.y = static_cast<float>(y);
        e.tfinger.dx = static_cast<float>(dx);
        e.tfinger.dy = static_cast<float>(dy);
        e.tfinger.pressure = 1;
    } else if (type == "padbuttondown" || type == "padbuttonup") {
        e.type = type == "padbuttondown" ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.state = type == "padbuttondown" ? SDL_PRESSED : SDL_RELEASED;
        ok = ReadInt(j, "pad", e.cbutton.which, error) && ReadInt(j, "button", e.cbutton.button, error);
    } else if (type == "padaxis") {
        e.type = SDL_CONTROLLERAXISMOTION;
        ok = ReadInt(j, "pad", e.caxis.which, error) && ReadInt(j, "axis", e.caxis.axis, error) &&
             ReadInt(j, "value", e.caxis.value, error);
    } else {
        error = "field 'type': unknown event type '" + type + "'";
        return std::nullopt;
    }
    if (!ok) return std::nullopt;
    return r;
}

std::optional<std::vector<RecordedEvent>> InputRecordingFormat::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be opened";
        return std::nullopt;
    }
    std::vector<RecordedEvent> events;
    std::string line;
    size_t number = 0;
    uint64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        if (events.size() >= MAX_EVENTS) {
            error = path + ":" + std::to_string(number) + ": more than " + std::to_string(MAX_EVENTS) + " events";
            return std::nullopt;
        }
        std::string what;
        auto event = FromLine(line, what);
        if (!event) {
            error = path + ":" + std::to_string(number) + ": " + what;
            return std::nullopt;
        }
        if (event->frame < lastFrame) {
            error = path + ":" + std::to_string(number) + ": field 'frame': frames must not go back";
            return std::nullopt;
        }
        lastFrame = event->frame;
        events.push_back(*event);
    }
    return events;
}

InputRecorder::InputRecorder(const World& world, const std::string& path) : _world(world), _out(path, std::ios::trunc) {}

void InputRecorder::Record(const SDL_Event& event) {
    // The shell hands events over before the frame that handles them starts.
    auto line = InputRecordingFormat::ToLine(_world.GetTime().FrameCount() + 1, event);
    if (!line || !_out) return;
    _out << *line << '\n';
    _out.flush();
    ++_count;
}

InputReplay::InputReplay(InputSystem& input, std::vector<RecordedEvent> events)
    : _input(input), _events(std::move(events)) {}

void InputReplay::OnBeginFrame() {
    const uint64_t frame = GetWorld().GetTime().FrameCount();
    while (_next < _events.size() && _events[_next].frame <= frame) _input.Queue(_events[_next++].event);
}

} // namespace engine::input
