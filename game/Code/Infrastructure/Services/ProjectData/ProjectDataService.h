#pragma once
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::Infrastructure::Services::ProjectData {

/// The wallet, a component of the project context. It keeps working copies of the three counts and
/// writes each change into the progress record, then saves the whole record.
class ProjectDataService final : public engine::Component,
                                 public engine::di::Injectable<ProjectDataService>,
                                 public IProjectDataService {
public:
    void Construct(SaveLoadService::IPersistentProgressService& progressService,
                   SaveLoadService::ISaveLoadService& saveLoadService,
                   SceneContext::ISceneContextService& sceneContextService);

    int32_t ExtraNails() const override { return _extraNails; }
    void Init() override;
    void AddCoins(int32_t amount) override;
    void RemoveCoins(int32_t amount) override;
    int32_t GetCoins() const override { return _coinsCollected; }
    void AddPullers(int32_t amount) override;
    void AddExtraNails(int32_t amount) override;
    void RemoveExtraNails(int32_t amount) override;
    void RemovePuller(int32_t amount) override;
    int32_t GetNailPullers() const override { return _nailPullers; }

private:
    void SaveCoins();
    void SavePullers();
    void SaveExtraNails();
    // The record to write into, or nullptr (logged) when none is loaded.
    Saving::LevelProgress* LevelProgressToSave(const char* what);

    int32_t _extraNails = 0;
    int32_t _coinsCollected = 0;
    int32_t _nailPullers = 0;
    SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    SaveLoadService::ISaveLoadService* _saveLoadService = nullptr;
    SceneContext::ISceneContextService* _sceneContextService = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::Services::ProjectData
