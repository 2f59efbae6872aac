/*
 * Runs two vertical tweens from the moment updates are subscribed until cleanup. SetTween starts
 * them and stores their handles, and Cleanup stops them through those handles. A node that content
 * leaves unset is skipped without affecting the other.
 */
#include "Code/UI/Windows/About/AboutWindow.h"

// The window base injects these four; its injection is instantiated here.
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "Code/UI/Components/UiTweens.h"

namespace Tamblor::Code::UI::Windows::About {

void AboutWindow::DescribeFields(engine::assets::ComponentType<AboutWindow>& type) {
    WindowBase::DescribeFields(type);
    type.Field("_geeseAnim", &AboutWindow::_geeseAnim)
        .Field("_aboutInfo", &AboutWindow::_aboutInfo)
        .Field("_duration", &AboutWindow::_duration)
        .Field("_infoDuration", &AboutWindow::_infoDuration);
}

void AboutWindow::SetTween() {
    // Minus one repeats without end and Yoyo plays every second loop backwards, so with a duration
    // of 1 the goose is back where it began after two seconds.
    if (engine::Node* goose = _geeseAnim.Get())
        _gooseTween = Components::MoveUiLocalY(*goose, GOOSE_Y, _duration).SetLoops(-1, engine::tween::LoopType::Yoyo);
    if (engine::Node* info = _aboutInfo.Get()) _aboutTween = Components::MoveUiLocalY(*info, INFO_Y, _infoDuration);
}

void AboutWindow::Cleanup() {
    _gooseTween.Kill();
    _aboutTween.Kill();
}

} // namespace Tamblor::Code::UI::Windows::About
