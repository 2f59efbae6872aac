/*
 * Implements the two analytics interfaces without a file or a network behind them. The event
 * handler accepts its events through one `Handle` overload per type and drops them, so a derived
 * class overrides just the overloads a test looks at. The level data service keeps a single number
 * in a public field, which a test can set or read directly. The two classes share no state.
 */
#pragma once
// Analytics that sends nothing. Tests derive from it and override the records they look at.
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"

namespace testing_support {

// The aliases let a derived class write the short event names in its own signatures. Overriding
// one `Handle` hides the other overloads for calls made through the derived type, while calls
// through the interface still reach them all.
class NullAnalytics : public Tamblor::Code::Infrastructure::Services::Analytics::IAnalyticsEventHandler {
public:
    using SessionStartedEvent = Tamblor::Code::Infrastructure::Services::Analytics::SessionStartedEvent;
    using GameLoadedEvent = Tamblor::Code::Infrastructure::Services::Analytics::GameLoadedEvent;
    using PlaytimeMinutesEvent = Tamblor::Code::Infrastructure::Services::Analytics::PlaytimeMinutesEvent;
    using LevelStartedEvent = Tamblor::Code::Infrastructure::Services::Analytics::LevelStartedEvent;
    using AppClosedEvent = Tamblor::Code::Infrastructure::Services::Analytics::AppClosedEvent;
    using LevelFailedEvent = Tamblor::Code::Runtime::Systems::GameProcess::LevelFailedEvent;
    using LevelCompletedEvent = Tamblor::Code::Runtime::Systems::GameProcess::LevelCompletedEvent;
    using StarCollectedEvent = Tamblor::Code::Runtime::Systems::GameProcess::StarCollectedEvent;
    using BoxInPlaceEvent = Tamblor::Code::Runtime::Components::BoxInPlaceEvent;
    using NailRemovedEvent = Tamblor::Code::Runtime::Components::NailRemovedEvent;
    using TutorialEvent = Tamblor::Code::Runtime::Tutorial::TutorialEvent;
    using WindowOpenedEvent = Tamblor::Code::Windows::WindowOpenedEvent;
    using WindowClosedEvent = Tamblor::Code::Windows::WindowClosedEvent;

    void Handle(const SessionStartedEvent&) override {}
    void Handle(const GameLoadedEvent&) override {}
    void Handle(const PlaytimeMinutesEvent&) override {}
    void Handle(const LevelStartedEvent&) override {}
    void Handle(const LevelFailedEvent&) override {}
    // An override has to repeat the unnamed bool, or it declares a new overload that the interface
    // doesn't call.
    void Handle(const LevelCompletedEvent&, bool) override {}
    void Handle(const StarCollectedEvent&) override {}
    void Handle(const BoxInPlaceEvent&) override {}
    void Handle(const TutorialEvent&) override {}
    void Handle(const AppClosedEvent&) override {}
    void Handle(const NailRemovedEvent&) override {}
    void Handle(const WindowOpenedEvent&) override {}
    void Handle(const WindowClosedEvent&) override {}
};

/// Level statistics that only count in memory.
class CountingLevelData : public Tamblor::Code::Infrastructure::Services::Analytics::ILevelDataService {
public:
    // Leaves the number alone, so a value a test sets beforehand survives initialisation.
    void Init() override {}
    void UpdateLevelBattleNumber() override { ++battleNumber; }
    // Goes back to 1, the starting value, and not to 0: two updates from a fresh object give 3,
    // and a clear then gives 1.
    void ClearLevelBattleNumber() override { battleNumber = 1; }
    int32_t GetLevelBattleNumber() const override { return battleNumber; }
    int32_t battleNumber = 1;
};

} // namespace testing_support
