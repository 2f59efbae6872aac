/*
 * Runs the shared life of a game window, from taking its services to reporting its opening and
 * closing and destroying its node. OnAwake ties the close button's click to CloseWindow, which
 * reports the close and then destroys the node, and that destruction leads to OnDestroyed and the
 * subclass's Cleanup. Construct has to run before OnAwake, because an open report made without the
 * analytics handler is silently dropped.
 */
#include "Code/Windows/WindowBase.h"

#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "engine/core/World.h"

namespace Tamblor::Code::Windows {

void WindowBase::Construct(Infrastructure::Services::Sound::ISoundService& soundService,
                           Infrastructure::Services::StaticData::IStaticDataService& staticDataService,
                           Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                           Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService) {
    _soundService = &soundService;
    _staticDataService = &staticDataService;
    _analyticsEventHandler = &analyticsEventHandler;
    _progressService = &progressService;
}

void WindowBase::OnAwake() {
    // A window without a close button is allowed: Get returns null and only the click binding is
    // left out, while the open report is still sent.
    if (engine::ui::Button* close = _closeButton.Get()) {
        // Through a handle: the button may outlive the window (a window that replaced its destroy step).
        close->OnClick.Subscribe(this, [self = engine::Handle<WindowBase>(this)] {
            if (WindowBase* w = self.Get()) w->CloseWindow();
        });
    }
    ReportWindowOpened();
}

void WindowBase::OnFirstFrame() {
    // Subclass data loads last, so the update subscriptions already exist when LoadStartupData
    // runs.
    Initialize();
    SubscribeUpdates();
    LoadStartupData();
}

void WindowBase::OnDestroyed() {
    // The same `this` that was the token in OnAwake removes the click handler here.
    if (engine::ui::Button* close = _closeButton.Get()) close->OnClick.Unsubscribe(this);
    Cleanup();
}

void WindowBase::CloseWindow() {
    if (IsDestroying()) return;
    // The event takes the node's name and the session number, so it is built before the node is
    // handed over for destruction.
    ReportWindowClosed();
    GetWorld().Destroy(&GetNode());
}

int32_t WindowBase::SessionNumber() const {
    auto* progress = _progressService ? _progressService->Progress() : nullptr;
    return progress ? progress->LevelProgress.SessionNumber() : 0;
}

void WindowBase::ReportWindowOpened() {
    if (_analyticsEventHandler) _analyticsEventHandler->Handle(WindowOpenedEvent(SessionNumber(), GetNode().Name()));
}

void WindowBase::ReportWindowClosed() {
    if (_analyticsEventHandler) _analyticsEventHandler->Handle(WindowClosedEvent(SessionNumber(), GetNode().Name()));
}

} // namespace Tamblor::Code::Windows
