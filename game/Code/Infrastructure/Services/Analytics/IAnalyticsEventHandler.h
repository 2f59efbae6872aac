#pragma once
#include "Code/Infrastructure/Services/Analytics/AppClosedEvent.h"
#include "Code/Infrastructure/Services/Analytics/GameLoadedEvent.h"
#include "Code/Infrastructure/Services/Analytics/LevelStartedEvent.h"
#include "Code/Infrastructure/Services/Analytics/PlaytimeMinutesEvent.h"
#include "Code/Infrastructure/Services/Analytics/SessionStartedEvent.h"
#include "Code/Runtime/Components/BoxInPlaceEvent.h"
#include "Code/Runtime/Components/NailRemovedEvent.h"
#include "Code/Runtime/Systems/GameProcess/LevelCompletedEvent.h"
#include "Code/Runtime/Systems/GameProcess/LevelFailedEvent.h"
#include "Code/Runtime/Systems/GameProcess/StarCollectedEvent.h"
#include "Code/Runtime/Tutorial/TutorialEvent.h"
#include "Code/Windows/WindowClosedEvent.h"
#include "Code/Windows/WindowOpenedEvent.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

/// Where the game's producers hand their event records; one Handle per record type. Each becomes one
/// named event with text parameters (see AnalyticsEventHandler for the names and formats).
class IAnalyticsEventHandler {
public:
    virtual ~IAnalyticsEventHandler() = default;
    /// Boot, first run only.
    virtual void Handle(const SessionStartedEvent& message) = 0;
    /// Boot, every run.
    virtual void Handle(const GameLoadedEvent& message) = 0;
    /// Every minute of real time.
    virtual void Handle(const PlaytimeMinutesEvent& message) = 0;
    /// A level was set up.
    virtual void Handle(const LevelStartedEvent& message) = 0;
    /// The character died; the attempt number is read from the level statistics when it is handled, so
    /// count the death first.
    virtual void Handle(const Runtime::Systems::GameProcess::LevelFailedEvent& message) = 0;
    /// The level was won (skiped false) or skipped from the lose window (skiped true).
    virtual void Handle(const Runtime::Systems::GameProcess::LevelCompletedEvent& message, bool skiped) = 0;
    virtual void Handle(const Runtime::Systems::GameProcess::StarCollectedEvent& message) = 0;
    /// A crate was nailed on its blueprint position.
    virtual void Handle(const Runtime::Components::BoxInPlaceEvent& message) = 0;
    virtual void Handle(const Runtime::Tutorial::TutorialEvent& message) = 0;
    /// The application was paused.
    virtual void Handle(const AppClosedEvent& message) = 0;
    /// A nail was pulled with a puller.
    virtual void Handle(const Runtime::Components::NailRemovedEvent& message) = 0;
    /// A window was created.
    virtual void Handle(const Windows::WindowOpenedEvent& message) = 0;
    /// A window was closed by its close operation.
    virtual void Handle(const Windows::WindowClosedEvent& message) = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
