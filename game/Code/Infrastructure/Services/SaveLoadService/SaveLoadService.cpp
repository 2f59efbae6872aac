#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"

#include "Code/Extensions/Utils.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Services::SaveLoadService {

using Extensions::Utils;

SaveLoadService::SaveLoadService(IPersistentProgressService& progressService, engine::platform::PreferenceStore& store)
    : _progressService(progressService), _store(store) {}

void SaveLoadService::SaveProgress() {
    const PlayerProgress* progress = _progressService.Progress();
    if (!progress) {
        // Writing "nothing" would erase the stored record.
        engine::Log::Warning("SaveProgress before the progress record exists; \"{}\" left as it is", PROGRESS_KEY);
        return;
    }
    _store.Set(PROGRESS_KEY, Utils::ToJson(*progress)); // a failed write is logged by the store
}

std::optional<PlayerProgress> SaveLoadService::LoadProgress() {
    const std::optional<std::string> text = _store.Get(PROGRESS_KEY);
    if (!text) return std::nullopt;
    std::vector<std::string> problems;
    std::optional<PlayerProgress> progress = Utils::ToDeserialized<PlayerProgress>(*text, &problems);
    if (!progress) {
        engine::Log::Warning("Stored \"{}\" is not a readable progress record ({}, {} bytes); it is kept under "
                             "\"{}\" and a new record is used",
                             PROGRESS_KEY, problems.empty() ? "unreadable" : problems.front(), text->size(),
                             UNREADABLE_KEY);
        KeepAside(*text);
        return std::nullopt;
    }
    if (!problems.empty()) {
        for (const std::string& problem : problems) engine::Log::Warning("Stored \"{}\": {}", PROGRESS_KEY, problem);
        engine::Log::Warning("The stored \"{}\" as it was is kept under \"{}\"", PROGRESS_KEY, UNREADABLE_KEY);
        KeepAside(*text);
    }
    return progress;
}

void SaveLoadService::KeepAside(const std::string& text) {
    if (_store.Get(UNREADABLE_KEY) == text) return;
    _store.Set(UNREADABLE_KEY, text);
}

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
