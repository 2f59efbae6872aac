/*
 * Shows the levels a page at a time and enters LoadLevelState with the SceneID of the button
 * pressed. Initialize reads the level count and page size from the static data, corrects them and
 * builds the first page. A page turn changes _currentPage, clears the old buttons and builds new
 * ones, whose ids follow from the page number and their position. _levelsButtons holds the current
 * page's buttons, while _boundButtons remembers which of them already have a subscription.
 */
#include "Code/UI/Windows/SelectLevel/SelectLevelWindow.h"

// The window base injects these four; its injection is instantiated here.
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "Code/Infrastructure/Services/InjectingFactory/IInjectingFactory.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/UI/Windows/SelectLevel/SelectLevelButton.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Tamblor::Code::UI::Windows::SelectLevel {

using Infrastructure::Data::SceneID;

namespace {
constexpr int32_t LAST_LEVEL_ID = static_cast<int32_t>(SceneID::Level20);
}

void SelectLevelWindow::DescribeFields(engine::assets::ComponentType<SelectLevelWindow>& type) {
    WindowBase::DescribeFields(type);
    type.Field("_buttonsLevelsParent", &SelectLevelWindow::_buttonsLevelsParent)
        .Field("_levelTemplate", &SelectLevelWindow::_levelTemplate)
        .Field("_nextPage", &SelectLevelWindow::_nextPage)
        .Field("_previousPage", &SelectLevelWindow::_previousPage);
}

void SelectLevelWindow::InjectFrom(engine::di::Container& container) {
    WindowBase::InjectFrom(container);
    container.Invoke(*this, &SelectLevelWindow::Construct);
}

void SelectLevelWindow::Construct(Infrastructure::StateMachine::IGameStateMachine& gameStateMachine,
                                  Infrastructure::Services::StaticData::IStaticDataService& staticDataService,
                                  Infrastructure::Services::InjectingFactory::IInjectingFactory& injectingFactory) {
    _gameStateMachine = &gameStateMachine;
    _staticDataService = &staticDataService;
    _injectingFactory = &injectingFactory;
}

void SelectLevelWindow::OnCreated() {
    _currentPage = 1;
    Subscribe();
    // Without a way back a touch player could only pick a level; the base's step is not run, so the
    // close button is bound here (still no window-opened report).
    if (engine::ui::Button* close = CloseButton()) {
        // Captures a handle rather than a raw pointer, so the callback checks that the window
        // still resolves before closing it.
        close->OnClick.Subscribe(this, [self = engine::Handle<SelectLevelWindow>(this)] {
            if (SelectLevelWindow* w = self.Get()) w->CloseWindow();
        });
    }
}

void SelectLevelWindow::Subscribe() {
    if (engine::ui::Button* next = _nextPage.Get()) next->OnClick.Subscribe(this, &SelectLevelWindow::NextPage);
    if (engine::ui::Button* previous = _previousPage.Get())
        previous->OnClick.Subscribe(this, &SelectLevelWindow::PreviousPage);
}

void SelectLevelWindow::Unsubscribe() {
    if (engine::ui::Button* next = _nextPage.Get()) next->OnClick.Unsubscribe(this, &SelectLevelWindow::NextPage);
    if (engine::ui::Button* previous = _previousPage.Get())
        previous->OnClick.Unsubscribe(this, &SelectLevelWindow::PreviousPage);
}

void SelectLevelWindow::Cleanup() { Unsubscribe(); }

void SelectLevelWindow::Initialize() {
    const auto& balance = _staticDataService->GetBalanceStaticData();
    _levelNumber = balance.TotalLevelsNumber();
    _levelsPerPage = balance.LevelsPerPage();
    // The page size is the divisor of the page count below, so zero must not get through.
    if (_levelsPerPage <= 0) {
        engine::Log::Error("GameStaticData: _balanceStaticData._levelsPerPage is {}; it must be greater than 0, 1 "
                           "is used",
                           _levelsPerPage);
        _levelsPerPage = 1;
    }
    // Both ends count, hence the + 1: ids 2 to 5 would be four levels.
    const int32_t levels = LAST_LEVEL_ID - LEVEL_ID_OFFSET + 1;
    if (_levelNumber < 1 || _levelNumber > levels) {
        engine::Log::Error("GameStaticData: _balanceStaticData._totalLevelsNumber is {}; the game has levels 1 to {}, "
                           "{} are offered",
                           _levelNumber, levels, std::clamp(_levelNumber, 1, levels));
        // Keeps every id built from the count within LAST_LEVEL_ID and guarantees at least one
        // page.
        _levelNumber = std::clamp(_levelNumber, 1, levels);
    }
    // Rounds up so that a partly filled last page counts: 20 levels at 6 per page give 25 / 6 = 4
    // pages, and 18 levels give 23 / 6 = 3.
    _maxPage = (_levelNumber + _levelsPerPage - 1) / _levelsPerPage;
    InitButtons(_levelsPerPage);
}

void SelectLevelWindow::InitButtons(int32_t levelsToSet) {
    engine::Node* parent = _buttonsLevelsParent.Get();
    if (!parent || !_levelTemplate) {
        engine::Log::Error("SelectLevelWindow on '{}': _buttonsLevelsParent or _levelTemplate is not set; no level "
                           "buttons",
                           GetNode().Path());
        // The paging buttons still get their state although no level can be listed.
        SetInteractable();
        return;
    }
    // With 6 levels per page, page 3 starts at 6 * 2 + 2 = 14, which the button labels as level
    // 13.
    const int32_t firstID = _levelsPerPage * (_currentPage - 1) + LEVEL_ID_OFFSET;
    // A page never names a level past the last one offered (a short first page when there are few).
    levelsToSet = std::min(levelsToSet, _levelNumber + LEVEL_ID_OFFSET - firstID);
    for (int32_t i = 0; i < levelsToSet; ++i) _injectingFactory->Instantiate(*_levelTemplate, parent);
    // Gathers whatever buttons sit under the parent, not just those made above, so the previous
    // page must be gone by now: a leftover button would take one of the first ids and shift the
    // rest.
    _levelsButtons = parent->GetComponentsInChildren<SelectLevelButton>();
    for (size_t i = 0; i < _levelsButtons.size(); ++i)
        _levelsButtons[i]->Init(static_cast<SceneID>(static_cast<int32_t>(i) + firstID));
    SetInteractable();
    SubscribeUpdates();
}

void SelectLevelWindow::SubscribeUpdates() {
    for (SelectLevelButton* button : _levelsButtons) {
        // The insert fails for a button that is already bound, so calling this again never makes
        // one press load the level twice.
        if (!_boundButtons.insert(button).second) continue;
        button->OnButtonPresed.Subscribe(this, &SelectLevelWindow::LoadLevel);
    }
}

void SelectLevelWindow::SetInteractable() {
    if (engine::ui::Button* next = _nextPage.Get()) next->interactable = _currentPage < _maxPage;
    if (engine::ui::Button* previous = _previousPage.Get()) previous->interactable = _currentPage > 1;
}

void SelectLevelWindow::NextPage() {
    if (_currentPage >= _maxPage) return;
    // Changed before InitButtons, which derives the first id and the paging buttons' state from
    // it.
    _currentPage += 1;
    ClearLevels();
    // The last page takes the remainder: page 4 of 20 levels at 6 per page gets 20 - 18 = 2
    // buttons. When the levels divide evenly this comes out as a full page.
    InitButtons(_currentPage == _maxPage ? _levelNumber - _levelsPerPage * (_currentPage - 1) : _levelsPerPage);
}

void SelectLevelWindow::PreviousPage() {
    if (_currentPage <= 1) return;
    _currentPage -= 1;
    ClearLevels();
    // A page that has another after it is always full, so no remainder is needed here.
    InitButtons(_levelsPerPage);
}

void SelectLevelWindow::ClearLevels() {
    engine::Node* parent = _buttonsLevelsParent.Get();
    if (!parent) return;
    for (SelectLevelButton* button : parent->GetComponentsInChildren<SelectLevelButton>(true)) {
        engine::Node& node = button->GetNode();
        // Forgotten before the node is destroyed: a later button could be allocated at the same
        // address and would then pass for bound and stay without its subscription.
        _boundButtons.erase(button);
        // Detached at once, so the next page's count does not see it before the deferred destruction.
        node.SetParent(nullptr);
        GetWorld().Destroy(&node);
    }
    // These are raw pointers to the buttons just handed over for destruction, so none may be kept.
    _levelsButtons.clear();
}

void SelectLevelWindow::LoadLevel(SceneID scene) {
    _gameStateMachine->Enter<Infrastructure::StateMachine::States::LoadLevelState, SceneID>(scene);
}

} // namespace Tamblor::Code::UI::Windows::SelectLevel
