#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"

#include <optional>

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

/// Holds the one progress record every service reads and changes.
class IPersistentProgressService {
public:
    virtual ~IPersistentProgressService() = default;
    /// The record, or nullptr until the boot state sets it.
    virtual PlayerProgress* Progress() = 0;
    virtual void SetProgress(std::optional<PlayerProgress> progress) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
