#pragma once
// Forward declarations of the audio module.
namespace engine::audio {
struct AudioClip;
class Mixer;
class SoundBank;
class AudioEngine;
class AudioBus;
class EventInstance;
struct EventReference;
class AudioEmitter;
class AudioSystem;
class AudioOutput;
} // namespace engine::audio
