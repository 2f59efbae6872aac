/*
 * Plays the pages in order by swapping which handler the jump key and the continue button call.
 * Initialize collects the pages and starts the first; it has to run before SubscribeUpdates, which
 * binds to the pages found. After that the pages' OnEnded events drive the window: WaitContinue
 * arms ShowNextPage, while the last page's WaitEnd arms LoadLevel. _currentPageIndex is the page
 * showing or due next and _startedPageIndex the last one started, so they differ while a page
 * waits to be started.
 */
#include "Code/UI/Windows/Comics/ComicsWindow.h"

// The window base injects these four; its injection is instantiated here.
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/UI/Windows/Comics/Page.h"
#include "Input/PlayerInput.h"

#include "engine/core/Log.h"

namespace Tamblor::Code::UI::Windows::SelectLevel {

void ComicsWindow::DescribeFields(engine::assets::ComponentType<ComicsWindow>& type) {
    WindowBase::DescribeFields(type);
    type.Field("_continueButton", &ComicsWindow::_continueButton)
        .Field("_pagesParent", &ComicsWindow::_pagesParent)
        .Field("_pageItemSpeed", &ComicsWindow::_pageItemSpeed)
        .Field("_pageItemTimeout", &ComicsWindow::_pageItemTimeout);
}

void ComicsWindow::InjectFrom(engine::di::Container& container) {
    // This override takes the place of the base's, so the base gets its own services only through
    // this call.
    WindowBase::InjectFrom(container);
    container.Invoke(*this, &ComicsWindow::Construct);
}

void ComicsWindow::Construct(Input::PlayerInput& playerInput,
                             Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                             Infrastructure::Services::Sound::ISoundService& soundService) {
    _playerInput = &playerInput;
    _gameStateMachine = &gameStateMachine;
    _soundService = &soundService;
}

void ComicsWindow::Initialize() {
    _playerInput->EnableAllInput();
    InitPages();
    ShowNextPage();
}

void ComicsWindow::InitPages() {
    if (engine::Node* parent = _pagesParent.Get()) _pages = parent->GetComponentsInChildren<Comics::Page>();
    if (_pages.empty())
        engine::Log::Error("ComicsWindow on '{}': no active Page under _pagesParent; only escape leaves it",
                           GetNode().Path());
    for (Comics::Page* page : _pages) {
        page->Init(_pageItemSpeed, _pageItemTimeout, _soundService);
        _pageHandles.emplace_back(page);
    }
}

void ComicsWindow::SubscribeUpdates() {
    if (auto* b = _continueButton.Get()) b->OnClick.Subscribe(this, &ComicsWindow::ShowNextPage);
    for (size_t i = 0; i < _pages.size(); ++i) {
        // Only the last page gets WaitEnd. With a single page, i + 1 is 1, which is not below 1,
        // so that page leads straight to the ending.
        if (i + 1 < _pages.size())
            _pages[i]->OnEnded.Subscribe(this, &ComicsWindow::WaitContinue);
        else
            _pages[i]->OnEnded.Subscribe(this, &ComicsWindow::WaitEnd);
    }
    _playerInput->OnEscapePressed.Subscribe(this, &ComicsWindow::LoadLevel);
}

void ComicsWindow::ShowNextPage() {
    // The continue button and the jump key may both ask in one frame: a page starts once.
    if (_currentPageIndex == _startedPageIndex) return;
    // The indices begin at 0 and -1, so the first call starts page 0 and makes both 0.
    // WaitContinue then makes them 1 and 0, which lets one more call through.
    if (_currentPageIndex >= 0 && _currentPageIndex < static_cast<int32_t>(_pages.size())) {
        _pages[_currentPageIndex]->StartShowing();
        _startedPageIndex = _currentPageIndex;
    }
    _playerInput->OnJumpPressed.Unsubscribe(this, &ComicsWindow::ShowNextPage);
    _playerInput->OnJumpPressed.Subscribe(this, &ComicsWindow::SkipPage);
    SetShown(_continueButton.Get(), false);
}

void ComicsWindow::WaitContinue() {
    SetShown(_continueButton.Get(), true);
    _currentPageIndex += 1;
    _playerInput->OnJumpPressed.Unsubscribe(this, &ComicsWindow::SkipPage);
    _playerInput->OnJumpPressed.Subscribe(this, &ComicsWindow::ShowNextPage);
}

void ComicsWindow::WaitEnd() {
    SetShown(_continueButton.Get(), true);
    SetShown(CloseButton(), true);
    if (auto* b = _continueButton.Get()) {
        // No page follows, so the index stays put, and click and jump are rebound to leave for the
        // menu.
        b->OnClick.Unsubscribe(this, &ComicsWindow::ShowNextPage);
        b->OnClick.Subscribe(this, &ComicsWindow::LoadLevel);
    }
    _playerInput->OnJumpPressed.Unsubscribe(this, &ComicsWindow::SkipPage);
    _playerInput->OnJumpPressed.Subscribe(this, &ComicsWindow::LoadLevel);
}

void ComicsWindow::SkipPage() {
    if (_currentPageIndex < 0 || _currentPageIndex >= static_cast<int32_t>(_pages.size())) return;
    // Speeds up the sequence rather than cutting it off, so the rest of the page is still played:
    // at 5, two remaining seconds take 0.4.
    _pages[_currentPageIndex]->Sequence().SetTimeScale(SKIP_TIME_SCALE);
}

void ComicsWindow::LoadLevel() { _gameStateMachine->Enter<Infrastructure::StateMachine::States::LoadMainMenuState>(); }

void ComicsWindow::Cleanup() {
    if (auto* b = _continueButton.Get()) {
        b->OnClick.Unsubscribe(this, &ComicsWindow::ShowNextPage);
        b->OnClick.Unsubscribe(this, &ComicsWindow::LoadLevel);
    }
    // The raw pointers in _pages cannot tell whether a page still exists; the handles give null
    // for one that is gone.
    for (auto& handle : _pageHandles) {
        Comics::Page* page = handle.Get();
        if (!page) continue;
        page->OnEnded.Unsubscribe(this, &ComicsWindow::WaitContinue);
        page->OnEnded.Unsubscribe(this, &ComicsWindow::WaitEnd);
    }
    if (!_playerInput) return;
    // Which jump handler is bound depends on how far the story got, so all three are removed.
    _playerInput->OnJumpPressed.Unsubscribe(this, &ComicsWindow::SkipPage);
    _playerInput->OnJumpPressed.Unsubscribe(this, &ComicsWindow::LoadLevel);
    _playerInput->OnJumpPressed.Unsubscribe(this, &ComicsWindow::ShowNextPage);
    _playerInput->OnEscapePressed.Unsubscribe(this, &ComicsWindow::LoadLevel);
}

void ComicsWindow::SetShown(engine::ui::Button* button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

} // namespace Tamblor::Code::UI::Windows::SelectLevel
