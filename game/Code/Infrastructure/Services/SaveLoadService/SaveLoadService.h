#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"

#include "engine/di/Inject.h"
#include "engine/platform/PreferenceStore.h"

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

/// The progress record as JSON text under "PlayerProgress" in the preference store.
///
/// Stored text that cannot be used whole is never silently dropped: text that is no record at all, or a
/// record with members of the wrong kind, out of their sense or unknown to this version (written by a
/// later one), is copied under "PlayerProgress.unreadable.1" before anything replaces it, and each problem
/// is logged as a warning naming the member. Earlier copies move up to ".2" ... ".<KEPT_ASIDE>"; the
/// oldest beyond that is dropped. Missing members take their defaults.
class SaveLoadService final : public ISaveLoadService {
public:
    static constexpr const char* PROGRESS_KEY = "PlayerProgress";
    static constexpr const char* UNREADABLE_KEY = "PlayerProgress.unreadable";
    static constexpr int KEPT_ASIDE = 3;
    /// The key of a kept-aside text: slot 1 is the newest.
    static std::string UnreadableKey(int slot);

    using Inject = engine::di::Inject<IPersistentProgressService&, engine::platform::PreferenceStore&>;
    SaveLoadService(IPersistentProgressService& progressService, engine::platform::PreferenceStore& store);

    void SaveProgress() override;
    std::optional<PlayerProgress> LoadProgress() override;

private:
    /// Stores the text in slot 1 (unless a slot holds it already); returns the key it is under.
    std::string KeepAside(const std::string& text);

    IPersistentProgressService& _progressService;
    engine::platform::PreferenceStore& _store;
};

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
