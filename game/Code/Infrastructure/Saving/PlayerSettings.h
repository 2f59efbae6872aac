#pragma once

namespace Tamblor::Code::Extensions {
class Utils;
}
namespace engine::assets {
class JsonCursor;
}

namespace Tamblor::Code::Infrastructure::Saving {

/// The player's volume choices, linear factors applied to the audio buses (1 is full volume).
class PlayerSettings {
public:
    /// Full volume; the settings sliders go from 0 to here.
    static constexpr float MAX_VOLUME = 1.0f;

    float soundVolume = 1.0f;    // master bus
    float musicVolume = 1.0f;    // music bus
    float ambienceVolume = 1.0f; // ambience bus
    float sfxVolume = 1.0f;      // sound-effects bus

    bool operator==(const PlayerSettings&) const = default;

private:
    friend class Tamblor::Code::Extensions::Utils;
    // The stored members, in their stored order.
    template <class Self, class Visitor> static void VisitMembers(Self& self, Visitor&& visit) {
        visit("soundVolume", self.soundVolume);
        visit("musicVolume", self.musicVolume);
        visit("ambienceVolume", self.ambienceVolume);
        visit("sfxVolume", self.sfxVolume);
    }
    // Volumes outside 0..MAX_VOLUME are put back into it.
    static void CheckSense(const engine::assets::JsonCursor& object, PlayerSettings& settings);
};

} // namespace Tamblor::Code::Infrastructure::Saving
