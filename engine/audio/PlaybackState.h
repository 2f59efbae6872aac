#pragma once

namespace engine::audio {

/// Where an event instance is in its life. A created, never started or released instance is Stopped.
enum class PlaybackState {
    Playing,
    Sustaining, // a one-shot of a holding event has ended and waits to be stopped
    Stopped,
    Starting, // started, not yet heard by the output
    Stopping, // fading out after a stop that allows it
};

enum class StopMode { AllowFadeout, Immediate };

enum class OutputMode {
    Auto,    // the sound device through SDL_mixer, silent if none opens
    Silent,  // no device; time still runs, so instances start, end and loop as they would
    Offline, // no device; the mix is kept in memory so it can be measured or written to a WAV file
};

const char* ToString(PlaybackState state);

} // namespace engine::audio
