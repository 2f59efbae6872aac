#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/ISaveLoadService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"

#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <cstdint>
#include <string>

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// The attempt number at the current level and the play time: a component of the project context.
/// Play time is counted in whole minutes of real time (loading screens and frozen levels count too),
/// reported each minute with the average frame rate, and written into the progress record whenever the
/// application is paused, which is also reported with the window the player was looking at.
class LevelDataService final : public engine::Component,
                               public engine::di::Injectable<LevelDataService>,
                               public ILevelDataService {
public:
    static constexpr float MINUTE_SECONDS = 60.0f;

    void Construct(SaveLoadService::IPersistentProgressService& progressService,
                   SaveLoadService::ISaveLoadService& saveLoadService, IAnalyticsEventHandler& analyticsEventHandler,
                   UIFactory::IUIFactory& UIFactory);

    void Init() override;
    void UpdateLevelBattleNumber() override;
    void ClearLevelBattleNumber() override;
    int32_t GetLevelBattleNumber() const override { return _levelBattleNumber; }
    int32_t LevelBattleNumber() const { return _levelBattleNumber; }
    /// Whole minutes counted in this run.
    int32_t MinuteInGame() const { return _minuteInGame; }
    int32_t FPS() const { return _FPS; }

    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    void SaveBattleNumber();
    // The oldest window under the UI root, else the active scene.
    std::string OpenWindowName() const;

    int32_t _levelBattleNumber = 1;
    int32_t _minuteInGame = 0;
    int32_t _lastCumulativeMinute = 0;
    int32_t _FPS = 0;
    float _timer = 0;
    SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    SaveLoadService::ISaveLoadService* _saveLoadService = nullptr;
    IAnalyticsEventHandler* _analyticsEventHandler = nullptr;
    UIFactory::IUIFactory* _uiFactory = nullptr;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
