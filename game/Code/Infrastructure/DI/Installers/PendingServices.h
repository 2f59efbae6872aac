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
    void UpdateLevelBattleNumber() override;
    int32_t GetLevelBattleNumber() const override { return 1; }

private:
    bool _reported = false;
};

class PendingAnalyticsEventHandler final : public Services::Analytics::IAnalyticsEventHandler {
public:
    void Handle(const Services::Analytics::SessionStartedEvent& message) override;
    void Handle(const Services::Analytics::GameLoadedEvent& message) override;
    void Handle(const Services::Analytics::LevelStartedEvent& message) override;

private:
    void Drop(const char* eventName);
    bool _reported = false;
};

} // namespace Tamblor::Code::Infrastructure::DI::Installers
