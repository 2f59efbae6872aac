#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"

#include <optional>

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

/// Writes the progress record to the preference store and reads it back.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;
    /// Stores the whole current record, replacing the stored one.
    virtual void SaveProgress() = 0;
    /// A new record read from the store, independent of the current one; none when nothing usable is stored.
    virtual std::optional<PlayerProgress> LoadProgress() = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
