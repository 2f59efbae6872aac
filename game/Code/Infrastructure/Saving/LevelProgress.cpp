/*
 * Changes the progress record in memory and corrects stored values that make no sense. CheckSense
 * takes both the JSON object and the record filled from it, so a correction can be tied to the
 * member's name.
 */
#include "Code/Infrastructure/Saving/LevelProgress.h"

#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Data/LevelNumbering.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Saving {

// Winning an earlier level again cannot lower it: with 7 unlocked, 5 changes nothing and 9 gives
// 9.
void LevelProgress::SetLevel(int32_t level) {
    if (level > _unlockedLevel) _unlockedLevel = level;
}

void LevelProgress::SaveLevel(int32_t levelID) {
    _lastSavedLevel = levelID;
    engine::Log::Info("SavedLevel {}!", levelID);
}

void LevelProgress::CheckSense(const engine::assets::JsonCursor& object, LevelProgress& p) {
    using Extensions::Utils;
    // The limits equal the members' starting values; -1 must pass here because it means no level
    // has been won.
    Utils::CorrectAtLeast(object, "_unlockedLevel", p._unlockedLevel, -1, -1);
    Utils::CorrectAtLeast(object, "_levelNumber", p._levelNumber, 1, 1);
    Utils::CorrectAtLeast(object, "_battleNumber", p._battleNumber, 1, 1);
    Utils::CorrectAtLeast(object, "_sessionNumber", p._sessionNumber, 0, 0);
    Utils::CorrectAtLeast(object, "_coinsCollected", p._coinsCollected, 0, 0);
    Utils::CorrectAtLeast(object, "_nailPullers", p._nailPullers, 0, 0);
    Utils::CorrectAtLeast(object, "_extraNails", p._extraNails, 0, 0);
    Utils::CorrectAtLeast(object, "_cumulativeMinute", p._cumulativeMinute, 0, 0);
    // The boot loads this level; one that is no level would leave the player nowhere.
    if (!Data::LevelNumbering::IsLevel(static_cast<Data::SceneID>(p._lastSavedLevel))) {
        // A message is recorded only if the text held the member.
        if (object.Has("_lastSavedLevel")) object.FailAt("_lastSavedLevel", "not a level; Level01 is used");
        p._lastSavedLevel = static_cast<int32_t>(Data::SceneID::Level01);
    }
}

} // namespace Tamblor::Code::Infrastructure::Saving
