/*
 * Runs one comics page as a single tween sequence: Init collects the items and hides the page,
 * StartShowing shows it and queues their slides end to end, and the end of the sequence raises
 * OnEnded.
 */
#include "Code/UI/Windows/Comics/Page.h"

#include "Code/UI/Windows/Comics/PageItem.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace Tamblor::Code::UI::Windows::Comics {

void Page::Init(float pageItemSpeed, float pageItemTimeout,
                Infrastructure::Services::Sound::ISoundService* soundService) {
    // Must run before the page is hidden below, as the search takes the active items.
    _pageItems = GetNode().GetComponentsInChildren<SelectLevel::PageItem>();
    for (SelectLevel::PageItem* item : _pageItems) item->Init(pageItemSpeed, pageItemTimeout, soundService);
    GetNode().SetActive(false);
}

void Page::StartShowing() {
    GetNode().SetActive(true);
    _sequence = engine::tween::Tweens(GetWorld()).CreateSequence();
    for (SelectLevel::PageItem* item : _pageItems) _sequence.Append(item->StartShowing());
    _sequence.SetTarget(*this).OnComplete([this] { OnEnded.Raise(); });
}

void Page::OnDestroyed() {
    // The completion callback captures this page, so the sequence must not outlive it.
    if (_sequence) _sequence.Kill();
}

} // namespace Tamblor::Code::UI::Windows::Comics
