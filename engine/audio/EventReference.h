#pragma once
#include <string>

namespace engine::audio {

/// Names an event of the sound bank by its path ("event:/..."); empty means no sound.
struct EventReference {
    std::string Path;

    EventReference() = default;
    EventReference(std::string path) : Path(std::move(path)) {}
    EventReference(const char* path) : Path(path ? path : "") {}
    bool IsNull() const { return Path.empty(); }
    bool operator==(const EventReference&) const = default;
};

} // namespace engine::audio
