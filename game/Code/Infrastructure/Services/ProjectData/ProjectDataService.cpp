/*
 * Each wallet change follows one path: adjust the working count, copy it into the progress record,
 * then have the save service store that record. The copies start at zero and are filled by Init,
 * which needs Construct to have run and a record to be loaded.
 */
#include "Code/Infrastructure/Services/ProjectData/ProjectDataService.h"

#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/UI/Components/PlayerHUD.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Services::ProjectData {

void ProjectDataService::Construct(SaveLoadService::IPersistentProgressService& progressService,
                                   SaveLoadService::ISaveLoadService& saveLoadService,
                                   SceneContext::ISceneContextService& sceneContextService) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _sceneContextService = &sceneContextService;
}

// Call this before any change. With 50 coins in the record, AddCoins(10) before Init would write
// 10 instead of 60. Without a record the counts stay as they are.
void ProjectDataService::Init() {
    ENGINE_ASSERT(_progressService, "ProjectDataService used before Construct");
    const auto* progress = _progressService->Progress();
    if (!progress) return;
    _coinsCollected = progress->LevelProgress.CoinsCollected();
    _nailPullers = progress->LevelProgress.NailPullers();
    _extraNails = progress->LevelProgress.ExtraNails();
}

void ProjectDataService::AddCoins(int32_t amount) {
    _coinsCollected += amount;
    SaveCoins();
}

void ProjectDataService::RemoveCoins(int32_t amount) {
    _coinsCollected -= amount;
    // There may be no HUD, in which case only the display step is skipped and the coins are still
    // saved.
    if (auto* hud = _sceneContextService ? _sceneContextService->PlayerHUD() : nullptr)
        hud->UpdateCoins(_coinsCollected);
    SaveCoins();
}

void ProjectDataService::AddPullers(int32_t amount) {
    _nailPullers += amount;
    SavePullers();
}

void ProjectDataService::AddExtraNails(int32_t amount) {
    _extraNails += amount;
    SaveExtraNails();
}

void ProjectDataService::RemoveExtraNails(int32_t amount) {
    _extraNails -= amount;
    SaveExtraNails();
}

void ProjectDataService::RemovePuller(int32_t amount) {
    _nailPullers -= amount;
    SavePullers();
}

// Shared first step of the three Save methods. With no record the working count keeps its change,
// but nothing is stored, and a later Init that finds a record replaces that count.
Saving::LevelProgress* ProjectDataService::LevelProgressToSave(const char* what) {
    ENGINE_ASSERT(_progressService && _saveLoadService, "ProjectDataService used before Construct");
    auto* progress = _progressService->Progress();
    if (!progress) {
        engine::Log::Warning("Wallet: {} changed before the progress record was loaded; not saved", what);
        return nullptr;
    }
    return &progress->LevelProgress;
}

void ProjectDataService::SaveCoins() {
    if (auto* level = LevelProgressToSave("coins")) {
        // Writes the total, not the difference, so the working count overrides whatever the record
        // held.
        level->SetCoinsAmount(_coinsCollected);
        _saveLoadService->SaveProgress();
    }
}

void ProjectDataService::SavePullers() {
    if (auto* level = LevelProgressToSave("nail pullers")) {
        level->SetPullersAmount(_nailPullers);
        _saveLoadService->SaveProgress();
    }
}

void ProjectDataService::SaveExtraNails() {
    if (auto* level = LevelProgressToSave("extra nails")) {
        level->SetExtraNailsAmount(_extraNails);
        _saveLoadService->SaveProgress();
    }
}

} // namespace Tamblor::Code::Infrastructure::Services::ProjectData
