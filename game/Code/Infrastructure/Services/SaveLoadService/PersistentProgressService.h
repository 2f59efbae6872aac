/*
 * Owns the current progress record and lends out a pointer to it, so callers change it in place.
 */
#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

class PersistentProgressService final : public IPersistentProgressService {
public:
    PlayerProgress* Progress() override { return _progress ? &*_progress : nullptr; }
    // Passing an empty optional drops the record, and Progress returns nullptr again.
    void SetProgress(std::optional<PlayerProgress> progress) override { _progress = std::move(progress); }

private:
    std::optional<PlayerProgress> _progress;
};

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
