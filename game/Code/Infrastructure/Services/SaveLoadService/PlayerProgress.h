#pragma once
#include "Code/Infrastructure/Saving/LevelProgress.h"
#include "Code/Infrastructure/Saving/PlayerSettings.h"

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

/// Everything kept between runs: one record, always saved whole.
class PlayerProgress {
public:
    Saving::PlayerSettings PlayerSettings;
    Saving::LevelProgress LevelProgress;

    bool operator==(const PlayerProgress&) const = default;

    // The stored members, in their stored order.
    template <class Self, class Visitor> static void VisitMembers(Self& self, Visitor&& visit) {
        visit("PlayerSettings", self.PlayerSettings);
        visit("LevelProgress", self.LevelProgress);
    }
};

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
