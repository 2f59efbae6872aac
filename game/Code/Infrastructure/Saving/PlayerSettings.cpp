/*
 * Holds the four stored volumes to the range from 0 to MAX_VOLUME, passing each member's name
 * along with the JSON object, so every name must match the one in VisitMembers.
 */
#include "Code/Infrastructure/Saving/PlayerSettings.h"

#include "Code/Extensions/Utils.h"

namespace Tamblor::Code::Infrastructure::Saving {

void PlayerSettings::CheckSense(const engine::assets::JsonCursor& object, PlayerSettings& s) {
    using Extensions::Utils;
    Utils::CorrectWithin(object, "soundVolume", s.soundVolume, 0.0f, MAX_VOLUME);
    Utils::CorrectWithin(object, "musicVolume", s.musicVolume, 0.0f, MAX_VOLUME);
    Utils::CorrectWithin(object, "ambienceVolume", s.ambienceVolume, 0.0f, MAX_VOLUME);
    Utils::CorrectWithin(object, "sfxVolume", s.sfxVolume, 0.0f, MAX_VOLUME);
}

} // namespace Tamblor::Code::Infrastructure::Saving
