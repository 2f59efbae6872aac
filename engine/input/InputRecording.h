#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/core/WorldSystem.h"

#include <SDL_events.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class InputSystem;

/// One input event of a recording, with the frame that handled it.
struct RecordedEvent {
    uint64_t frame = 0;
    SDL_Event event{};
};

/// The text form of recordings: one JSON object a line, {"frame":N,"type":"keydown",...}. Only device
/// events are kept (keys, mouse, touch, game controller); everything else is not input and is skipped.
class InputRecordingFormat {
public:
    /// The line for an event, or nothing for an event that is not input.
    static std::optional<std::string> ToLine(uint64_t frame, const SDL_Event& event);
    /// Parses one line; on failure returns nothing and reports at `where` (normally "<file>:<line>").
    static std::optional<RecordedEvent> FromLine(std::string_view line, const std::string& where,
                                                 assets::DataErrors& errors);
    /// Same, with the errors as text.
    static std::optional<RecordedEvent> FromLine(const std::string& line, std::string& error);
    /// Reads a whole recording; on failure returns nothing and reports "<file>:<line>", the field and why.
    static std::optional<std::vector<RecordedEvent>> Load(const std::string& path, assets::DataErrors& errors);
    /// Same, with the errors as text.
    static std::optional<std::vector<RecordedEvent>> Load(const std::string& path, std::string& error);
    /// A whole recording from its text; `path` names it in messages.
    static std::optional<std::vector<RecordedEvent>> Parse(std::string_view text, const std::string& path,
                                                           assets::DataErrors& errors);
};

/// Writes every input event the shell passes to Record() with the frame that will handle it. Lines are
/// flushed as they are written so a recording survives a crash.
class InputRecorder {
public:
    /// Opens (truncates) the file; IsOpen() tells whether that worked.
    InputRecorder(const World& world, const std::string& path);
    bool IsOpen() const { return _out.is_open() && _out.good(); }
    void Record(const SDL_Event& event);
    size_t EventCount() const { return _count; }

private:
    const World& _world;
    std::ofstream _out;
    size_t _count = 0;
};

/// Feeds a recording back into the input system at the start of each frame, frame-exactly, through the
/// same path as live devices. Runs before the input system in the frame.
class InputReplay final : public WorldSystem {
public:
    static constexpr int ORDER = -10; // before SystemOrder::Input

    InputReplay(InputSystem& input, std::vector<RecordedEvent> events);
    void OnBeginFrame() override;
    bool Finished() const { return _next >= _events.size(); }
    /// The frame of the last recorded event (0 for an empty recording).
    uint64_t LastFrame() const { return _events.empty() ? 0 : _events.back().frame; }

private:
    InputSystem& _input;
    std::vector<RecordedEvent> _events;
    size_t _next = 0;
};

} // namespace engine::input
