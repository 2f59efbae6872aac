#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"

#include "engine/di/Inject.h"
#include "engine/platform/PreferenceStore.h"

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

/// The progress record as JSON text under "PlayerProgress" in the preference store.
///
/// Stored text that cannot be used whole is never silently dropped: text that is no record at all, or a
/// record with members of the wrong kind, is copied under UNREADABLE_KEY before anything replaces it, and
/// each problem is logged as a warning naming the member. Missing members take their defaults and
/// unknown ones (from a later version) are ignored.
class SaveLoadService final : public ISaveLoadService {
public:
    static constexpr const char* PROGRESS_KEY = "PlayerProgress";
    static constexpr const char* UNREADABLE_KEY = "PlayerProgress.unreadable";

    using Inject = engine::di::Inject<IPersistentProgressService&, engine::platform::PreferenceStore&>;
    SaveLoadService(IPersistentProgressService& progressService, engine::platform::PreferenceStore& store);

    void SaveProgress() override;
    std::optional<PlayerProgress> LoadProgress() override;

private:
    void KeepAside(const std::string& text);

    IPersistentProgressService& _progressService;
    engine::platform::PreferenceStore& _store;
};

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
