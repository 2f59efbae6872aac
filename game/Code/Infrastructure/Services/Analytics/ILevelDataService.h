#pragma once

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Session and level statistics (attempt number, play time). Only the boot's entry point is declared
/// so far; the statistics service adds the rest.
class ILevelDataService {
public:
    virtual ~ILevelDataService() = default;
    /// Once at boot, after the progress record is loaded.
    virtual void Init() = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
