/*
 * Turns typed event records into an event name plus text key and value pairs, and hands each to
 * the analytics module through Send. Numbers, flags, enum values and window names go through
 * AnalyticsValueFormat, while fields that are already text are passed as they are. Apart from the
 * attempt number of a failed level, which is asked from the level data service, every value comes
 * from the record itself. The handler keeps no event: without a module it is lost.
 */
#include "Code/Infrastructure/Services/Analytics/AnalyticsEventHandler.h"

#include "Code/Infrastructure/Services/Analytics/AnalyticsModule.h"
#include "Code/Infrastructure/Services/Analytics/AnalyticsValueFormat.h"
#include "Code/Infrastructure/Services/Analytics/ILevelDataService.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::Infrastructure::Services::Analytics {

using F = AnalyticsValueFormat;
namespace GameProcess = Runtime::Systems::GameProcess;

// Binds the content field to the pointer. If the content leaves it unset the pointer stays null,
// and Send reports that.
void AnalyticsEventHandler::DescribeFields(engine::assets::ComponentType<AnalyticsEventHandler>& type) {
    type.Field("_analyticsModule", &AnalyticsEventHandler::_analyticsModule);
}

// Only the address is kept, so the service must outlive this handler. LevelDataService in turn
// takes an IAnalyticsEventHandler, so nothing should be called on the service here: it may not
// have its own dependencies yet.
void AnalyticsEventHandler::Constructor(ILevelDataService& levelDataService) { _levelDataService = &levelDataService; }

void AnalyticsEventHandler::Handle(const SessionStartedEvent& message) {
    Send("first_session", {{"session_number", F::Integer(message.SessionNumber)}});
}

void AnalyticsEventHandler::Handle(const GameLoadedEvent& message) {
    Send("start_game", {{"session_number", F::Integer(message.SessionNumber)}, {"ram", F::Integer(message.RAM)}});
}

// "minute" counts this run and "cumulative_minute" adds the earlier ones: with 12 stored minutes,
// the third minute of a run is sent as "3" and "15".
void AnalyticsEventHandler::Handle(const PlaytimeMinutesEvent& message) {
    Send("playtime_min", {{"session_number", F::Integer(message.SessionNumber)},
                          {"minute", F::Integer(message.Minute)},
                          {"cumulative_minute", F::Integer(message.CumulativeMinute)},
                          {"fps", F::Integer(message.FPS)}});
}

void AnalyticsEventHandler::Handle(const LevelStartedEvent& message) {
    Send("level_start", {{"level_number", F::Integer(message.LevelNumber)},
                         {"level_count", F::Integer(message.LevelCount)},
                         {"level_random", F::Bool(message.LevelRandom)}});
}

// Unlike a completed level, this record carries no attempt number, so the result depends on when
// the event is handled. Without a service "0" is sent, which no real attempt has, since they count
// from 1.
void AnalyticsEventHandler::Handle(const GameProcess::LevelFailedEvent& message) {
    // The attempt number as it stands now: the death has already been counted.
    const int32_t battle = _levelDataService ? _levelDataService->GetLevelBattleNumber() : 0;
    Send("level_failed", {{"battle_number", F::Integer(battle)},
                          {"execution_time", message.ExecutionTime},
                          {"killed_by", F::Enum(message.KilledBy)},
                          {"session_number", F::Integer(message.SessionNumber)},
                          {"level", F::Integer(message.Level)}});
}

// The attempt number comes from the record, so the event is right whether or not
// ClearLevelBattleNumber has already set the service back to 1.
void AnalyticsEventHandler::Handle(const GameProcess::LevelCompletedEvent& message, bool skiped) {
    Send("level_completed", {{"execution_time", message.ExecutionTime},
                             {"stars_collected", F::Integer(message.StarsCount)},
                             {"session_number", F::Integer(message.SessionNumber)},
                             {"battle_number", F::Integer(message.BattleNumber)},
                             {"level", F::Integer(message.Level)},
                             {"used_skip", F::Bool(skiped)}});
}

void AnalyticsEventHandler::Handle(const GameProcess::StarCollectedEvent& message) {
    Send("star_collected", {{"star_number", F::Integer(message.StarNumber)}});
}

void AnalyticsEventHandler::Handle(const Runtime::Components::BoxInPlaceEvent& message) {
    Send("box_nailed_in_place", {{"box_name", message.BoxName}});
}

// The member name is sent, not its number: reordering the enum leaves reports unchanged, renaming
// a member changes them.
void AnalyticsEventHandler::Handle(const Runtime::Tutorial::TutorialEvent& message) {
    Send("tutorial_state_activated", {{"current_state", F::Enum(message.State)}});
}

// The window name goes out unformatted, with its case and any "(" suffix kept; the two window
// events below do shorten theirs.
void AnalyticsEventHandler::Handle(const AppClosedEvent& message) {
    Send("app_closed", {{"session_number", F::Integer(message.SessionNumber)},
                        {"level", F::Integer(message.Level)},
                        {"window", message.Window}});
}

void AnalyticsEventHandler::Handle(const Runtime::Components::NailRemovedEvent& message) {
    Send("nail_removed", {{"session_number", F::Integer(message.SessionNumber)},
                          {"nailed_boxes", F::Integer(message.NailedBoxes)},
                          {"level_time", message.LevelTime},
                          {"box_name", message.BoxName}});
}

// WindowName makes instances of one template report alike: "ShopWindow(2)" is sent as
// "shopwindow".
void AnalyticsEventHandler::Handle(const Windows::WindowOpenedEvent& message) {
    Send("window_opened",
         {{"session_number", F::Integer(message.SessionNumber)}, {"window_name", F::WindowName(message.WindowName)}});
}

void AnalyticsEventHandler::Handle(const Windows::WindowClosedEvent& message) {
    Send("window_closed",
         {{"session_number", F::Integer(message.SessionNumber)}, {"window_name", F::WindowName(message.WindowName)}});
}

// Every Handle ends here, so a missing module is dealt with in one place.
void AnalyticsEventHandler::Send(const char* eventName, const AnalyticsParameters& parameters) {
    if (_analyticsModule) {
        _analyticsModule->SendEvent(eventName, parameters);
        return;
    }
    // exchange sets the flag and returns its old value: the first lost event gets false and is
    // logged, later ones get true and return silently, so the log is not flooded.
    if (std::exchange(_reportedMissingModule, true)) return;
    engine::Log::Error("AnalyticsEventHandler: _analyticsModule is not set in the content; \"{}\" and later events "
                       "are not reported",
                       eventName);
}

} // namespace Tamblor::Code::Infrastructure::Services::Analytics
