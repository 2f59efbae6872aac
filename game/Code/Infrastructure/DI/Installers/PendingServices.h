#pragma once
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"

namespace Tamblor::Code::Infrastructure::DI::Installers {

// Stand-ins bound by ProjectContextInstaller for services this build does not have yet, so that the
// project container is complete and the boot runs. Each one does nothing and says so in the log the
// first time it is used; the real service replaces it in the installer (and its content field) when it
// lands. None of them pretends to have done its work.

class PendingLevelDataService final : public Services::Analytics::ILevelDataService {
public:
    void Init() override;
    void UpdateLevelBattleNumber() override { Init(); }
    void ClearLevelBattleNumber() override { Init(); }
    int32_t GetLevelBattleNumber() const override { return 1; }

private:
    bool _reported = false;
};

class PendingAnalyticsEventHandler final : public Services::Analytics::IAnalyticsEventHandler {
public:
    void Handle(const Services::Analytics::SessionStartedEvent&) override { Drop("first_session"); }
    void Handle(const Services::Analytics::GameLoadedEvent&) override { Drop("start_game"); }
    void Handle(const Services::Analytics::PlaytimeMinutesEvent&) override { Drop("playtime_min"); }
    void Handle(const Services::Analytics::LevelStartedEvent&) override { Drop("level_start"); }
    void Handle(const Runtime::Systems::GameProcess::LevelFailedEvent&) override { Drop("level_failed"); }
    void Handle(const Runtime::Systems::GameProcess::LevelCompletedEvent&, bool) override { Drop("level_completed"); }
    void Handle(const Runtime::Systems::GameProcess::StarCollectedEvent&) override { Drop("star_collected"); }
    void Handle(const Runtime::Components::BoxInPlaceEvent&) override { Drop("box_nailed_in_place"); }
    void Handle(const Runtime::Tutorial::TutorialEvent&) override { Drop("tutorial_state_activated"); }
    void Handle(const Services::Analytics::AppClosedEvent&) override { Drop("app_closed"); }
    void Handle(const Runtime::Components::NailRemovedEvent&) override { Drop("nail_removed"); }
    void Handle(const Windows::WindowOpenedEvent&) override { Drop("window_opened"); }
    void Handle(const Windows::WindowClosedEvent&) override { Drop("window_closed"); }

private:
    void Drop(const char* eventName);
    bool _reported = false;
};

} // namespace Tamblor::Code::Infrastructure::DI::Installers
