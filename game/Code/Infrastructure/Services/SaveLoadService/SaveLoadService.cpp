/*
 * Moves the player's progress between the progress service and the preference store as JSON text.
 * Saving writes the current record over the stored one; loading parses the stored text and hands
 * the record back without giving it to the progress service. Text that parses badly, or only in
 * part, first goes through KeepAside, because the next save replaces the main key. The main key
 * itself is never written while loading.
 */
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

// Gives nullopt both when nothing is stored and when the text cannot be read as a record; only the
// second case logs and keeps a copy. A record with some bad members is still returned.
std::optional<PlayerProgress> SaveLoadService::LoadProgress() {
    const std::optional<std::string> text = _store.Get(PROGRESS_KEY);
    if (!text) return std::nullopt;
    engine::assets::DataErrors problems;
    std::optional<PlayerProgress> progress = Utils::ToDeserialized<PlayerProgress>(*text, &problems);
    if (!progress) {
        const std::string where = KeepAside(*text);
        engine::Log::Warning("Stored \"{}\" is not a readable progress record ({}, {} bytes); it is kept under "
                             "\"{}\" and a new record is used",
                             PROGRESS_KEY, problems.Empty() ? "unreadable" : problems.All().front().ToString(),
                             text->size(), where);
        return std::nullopt;
    }
    if (!problems.Empty()) {
        for (const auto& problem : problems.All()) engine::Log::Warning("Stored {}", problem.ToString());
        engine::Log::Warning("The stored \"{}\" as it was is kept under \"{}\"", PROGRESS_KEY, KeepAside(*text));
    }
    return progress;
}

std::string SaveLoadService::UnreadableKey(int slot) {
    return std::string(UNREADABLE_KEY) + "." + std::to_string(slot);
}

// Looks for the same text first, so loading one bad record on every start does not push the other
// copies out. The shift runs from the highest slot down, since going upwards would copy slot 1
// over all the others. With A, B, C in slots 1 to 3, a new D gives D, A, B and C is gone.
std::string SaveLoadService::KeepAside(const std::string& text) {
    // Slot 1 is the newest; an older text moves up a slot and the oldest beyond KEPT_ASIDE is dropped,
    // so a run of bad texts cannot fill the device.
    for (int slot = 1; slot <= KEPT_ASIDE; ++slot)
        if (_store.Get(UnreadableKey(slot)) == text) return UnreadableKey(slot);
    for (int slot = KEPT_ASIDE; slot > 1; --slot) {
        if (auto older = _store.Get(UnreadableKey(slot - 1))) _store.Set(UnreadableKey(slot), *older);
    }
    _store.Set(UnreadableKey(1), text);
    return UnreadableKey(1);
}

} // namespace Tamblor::Code::Infrastructure::Services::SaveLoadService
