/*
 * Turns SDL input events into one JSON line each and back, writes them as they arrive, and queues
 * them again on the frame they were stamped with. Load passes a file's text to Parse, which gives
 * each non-empty line to FromLine; the first bad line ends the load with no events. ToLine and
 * FromLine must agree on the type words and member names. Record stamps the coming frame and
 * OnBeginFrame compares with the current one, so both must keep the same numbering.
 */
#include "engine/input/InputRecording.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace engine::input {

using nlohmann::json;

namespace {

constexpr size_t MAX_LINE_BYTES = 4096;
constexpr int MAX_DEPTH = 2;
/// About five hours of busy play; a larger file is not a recording of ours.
constexpr size_t MAX_EVENTS = 1000000;
// 256 MiB, or 268435456 bytes, which leaves about 268 bytes for each of MAX_EVENTS lines.
constexpr size_t MAX_FILE_BYTES = 256u << 20;
/// Years of frames; keeps the frame exact in a double.
constexpr int64_t MAX_FRAME = int64_t(1) << 50;

using assets::JsonCursor;

// Each member must be a whole number that fits the event field it fills.
template <class T> bool ReadWhole(const JsonCursor& j, const char* key, T& out) {
    if (!j.Has(key)) return j.FailAt(key, "missing");
    // The bounds come from the field's type: 0 to 255 for a Uint8 button, -32768 to 32767 for a
    // Sint16 axis value. The upper bound is compared as uint64_t and capped at the int64_t
    // maximum, so a 64-bit unsigned T cannot turn it negative.
    auto v = j[key].AsWholeNumber(static_cast<int64_t>(std::numeric_limits<T>::min()),
                                  static_cast<int64_t>(std::min<uint64_t>(
                                      std::numeric_limits<T>::max(), uint64_t(std::numeric_limits<int64_t>::max()))));
    if (v) out = static_cast<T>(*v);
    return v.has_value();
}

bool ReadFloat(const JsonCursor& j, const char* key, float& out) {
    if (!j.Has(key)) return j.FailAt(key, "missing");
    auto v = j[key].AsFloat();
    if (v) out = *v;
    return v.has_value();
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
    default:
        // Pad connect and disconnect events also end here; a replay gets its pad when the first
        // button or axis event with an unknown id reaches InputSystem::Apply.
        return std::nullopt;
    }
    // dump() without an indent puts no line break in the text, which the one-event-per-line format
    // depends on.
    return j.dump();
}

std::optional<RecordedEvent> InputRecordingFormat::FromLine(std::string_view line, const std::string& where,
                                                            assets::DataErrors& errors) {
    // An event is a flat object: anything nested deeper is refused before it is parsed.
    auto parsed = assets::JsonReader::Parse(line, where, errors, {MAX_LINE_BYTES, MAX_DEPTH});
    if (!parsed) return std::nullopt;
    const JsonCursor j(*parsed, where, errors);
    if (!j.IsObject()) return j.Fail("not a JSON object"), std::nullopt;
    RecordedEvent r;
    if (!j.Has("frame")) return j.FailAt("frame", "missing"), std::nullopt;
    auto frame = j["frame"].AsWholeNumber(0, MAX_FRAME);
    if (!frame) return std::nullopt;
    r.frame = static_cast<uint64_t>(*frame);
    // Tested before the next line, which dereferences the result of AsString unchecked.
    if (!j["type"].Value().is_string()) return j.FailAt("type", "expected text"), std::nullopt;
    const std::string type = *j["type"].AsString();
    SDL_Event& e = r.event;
    e.common.timestamp = 0;
    bool ok = true;
    if (type == "keydown" || type == "keyup") {
        e.type = type == "keydown" ? SDL_KEYDOWN : SDL_KEYUP;
        // The line has no pressed state, so it is derived from the type word here and in the other
        // button branches.
        e.key.state = type == "keydown" ? SDL_PRESSED : SDL_RELEASED;
        // Read as an int because std::numeric_limits has no real bounds for an enum: both ends
        // would be 0 and ReadWhole would refuse every other scancode. The range is checked below
        // instead.
        int scancode = 0;
        bool repeat = false;
        ok = ReadWhole(j, "scancode", scancode) && ReadWhole(j, "key", e.key.keysym.sym) &&
             assets::ReadMember(j, "repeat", repeat);
        if (ok && (scancode < 0 || scancode >= SDL_NUM_SCANCODES)) ok = j.FailAt("scancode", "out of range");
        e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
        e.key.repeat = repeat ? 1 : 0;
    } else if (type == "mousedown" || type == "mouseup") {
        e.type = type == "mousedown" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.state = type == "mousedown" ? SDL_PRESSED : SDL_RELEASED;
        // Click counts are not recorded, so a double click comes back as two single ones.
        e.button.clicks = 1;
        ok = ReadWhole(j, "button", e.button.button) && ReadWhole(j, "x", e.button.x) && ReadWhole(j, "y", e.button.y);
    } else if (type == "mousemove") {
        e.type = SDL_MOUSEMOTION;
        ok = ReadWhole(j, "x", e.motion.x) && ReadWhole(j, "y", e.motion.y) && ReadWhole(j, "dx", e.motion.xrel) &&
             ReadWhole(j, "dy", e.motion.yrel) && ReadWhole(j, "buttons", e.motion.state);
    } else if (type == "fingerdown" || type == "fingerup" || type == "fingermove") {
        e.type = type == "fingerdown" ? SDL_FINGERDOWN : type == "fingerup" ? SDL_FINGERUP : SDL_FINGERMOTION;
        ok = ReadWhole(j, "finger", e.tfinger.fingerId) && ReadFloat(j, "x", e.tfinger.x) &&
             ReadFloat(j, "y", e.tfinger.y) && ReadFloat(j, "dx", e.tfinger.dx) && ReadFloat(j, "dy", e.tfinger.dy);
        // Pressure is not recorded; each finger event gets the full value, fingerup included.
        e.tfinger.pressure = 1;
    } else if (type == "padbuttondown" || type == "padbuttonup") {
        e.type = type == "padbuttondown" ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.state = type == "padbuttondown" ? SDL_PRESSED : SDL_RELEASED;
        ok = ReadWhole(j, "pad", e.cbutton.which) && ReadWhole(j, "button", e.cbutton.button);
    } else if (type == "padaxis") {
        e.type = SDL_CONTROLLERAXISMOTION;
        ok = ReadWhole(j, "pad", e.caxis.which) && ReadWhole(j, "axis", e.caxis.axis) &&
             ReadWhole(j, "value", e.caxis.value);
    } else {
        j.FailAt("type", "unknown event type '" + type.substr(0, 40) + "'");
        return std::nullopt;
    }
    if (!ok) return std::nullopt;
    return r;
}

std::optional<RecordedEvent> InputRecordingFormat::FromLine(const std::string& line, std::string& error) {
    assets::DataErrors errors;
    auto event = FromLine(line, "line", errors);
    if (!event) error = errors.Text();
    return event;
}

std::optional<std::vector<RecordedEvent>> InputRecordingFormat::Load(const std::string& path,
                                                                     assets::DataErrors& errors) {
    auto text = assets::JsonReader::ReadText(path, path, errors, MAX_FILE_BYTES);
    if (!text) return std::nullopt;
    return Parse(*text, path, errors);
}

std::optional<std::vector<RecordedEvent>> InputRecordingFormat::Parse(std::string_view text, const std::string& path,
                                                                      assets::DataErrors& errors) {
    std::vector<RecordedEvent> events;
    size_t number = 0;
    uint64_t lastFrame = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t eol = rest.find('\n');
        // Without a final newline eol is npos, and substr then takes all that is left, so the last
        // line still counts.
        std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        // Blank lines are counted too, so the number in a message matches the line in the file.
        ++number;
        // Accepts CRLF endings; a line holding just the carriage return becomes empty and is
        // skipped.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::string where = path + ":" + std::to_string(number);
        // Tested before parsing, so a file with exactly MAX_EVENTS events loads and one more
        // non-empty line fails it.
        if (events.size() >= MAX_EVENTS) {
            errors.Add(where, "", "more than " + std::to_string(MAX_EVENTS) + " events");
            return std::nullopt;
        }
        auto event = FromLine(line, where, errors);
        if (!event) return std::nullopt;
        // Equal frames are fine, as one frame can hold several events: 5, 5, 7 loads, 5, 4 does
        // not. InputReplay stops at the first event that is not yet due, so an earlier frame
        // behind a later one would be queued late.
        if (event->frame < lastFrame) {
            errors.Add(where, "frame", "frames must not go back");
            return std::nullopt;
        }
        lastFrame = event->frame;
        events.push_back(*event);
    }
    return events;
}

std::optional<std::vector<RecordedEvent>> InputRecordingFormat::Load(const std::string& path, std::string& error) {
    assets::DataErrors errors;
    auto events = Load(path, errors);
    if (!events) error = errors.Text();
    return events;
}

InputRecorder::InputRecorder(const World& world, const std::string& path)
    : _world(world), _out(path, std::ios::trunc) {}

void InputRecorder::Record(const SDL_Event& event) {
    // The shell hands events over before the frame that handles them starts.
    auto line = InputRecordingFormat::ToLine(_world.GetTime().FrameCount() + 1, event);
    // Events that are not input, and events after a write error, are neither written nor counted;
    // the stream state is never cleared, so one error ends the recording.
    if (!line || !_out) return;
    _out << *line << '\n';
    _out.flush();
    ++_count;
}

InputReplay::InputReplay(InputSystem& input, std::vector<RecordedEvent> events)
    : _input(input), _events(std::move(events)) {}

// Queues the events now due and moves _next past them. An event recorded after 10 frames is
// stamped 11 and goes out when FrameCount() is 11. For frames 3, 3, 5, a count of 3 queues two
// events and leaves the third. The <= also lets through events whose frame has already passed,
// which would otherwise block those behind them.
void InputReplay::OnBeginFrame() {
    const uint64_t frame = GetWorld().GetTime().FrameCount();
    while (_next < _events.size() && _events[_next].frame <= frame) _input.Queue(_events[_next++].event);
}

} // namespace engine::input
