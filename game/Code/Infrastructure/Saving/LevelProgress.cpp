#include "Code/Infrastructure/Saving/LevelProgress.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Saving {

void LevelProgress::SetLevel(int32_t level) {
    if (level > _unlockedLevel) _unlockedLevel = level;
}

void LevelProgress::SaveLevel(int32_t levelID) {
    _lastSavedLevel = levelID;
    engine::Log::Info("SavedLevel {}!", levelID);
}

} // namespace Tamblor::Code::Infrastructure::Saving
