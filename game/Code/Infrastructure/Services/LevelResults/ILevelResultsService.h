#pragma once
#include "Code/Infrastructure/Data/SceneID.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Services::LevelResults {

/// What the player achieved in one level over all runs.
struct LevelResult {
    bool Won = false;
    /// The most stars taken in one winning attempt.
    int32_t BestStars = 0;
    bool operator==(const LevelResult&) const = default;
};

/// Per-level won flags and best star counts, kept under their own preference key beside the progress
/// record. Every change is saved at once.
class ILevelResultsService {
public:
    virtual ~ILevelResultsService() = default;
    /// A win of `level` with `stars` stars: marks it won and keeps the higher star count. Levels that are
    /// not Level01..Level20 and negative counts are ignored (logged).
    virtual void RecordLevelResult(Data::SceneID level, int32_t stars) = 0;
    /// The level's result; not won and no stars when it was never won.
    virtual LevelResult Result(Data::SceneID level) const = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::LevelResults
