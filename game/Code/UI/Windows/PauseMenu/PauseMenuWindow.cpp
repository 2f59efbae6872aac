/*
 * Runs the pause window: restart, exit, resume, and a hint bought with coins. ConstructHint loads
 * the level's recorded solution during injection, and SubscribeUpdates then ties the buttons and
 * offers the hint if there is one. ShowHint compares the level's present state with the solution
 * through NextHintMove, takes the coins, and swaps the panel for a view with a caption, arrows or
 * a marker. An empty _solution is the one sign that the level has no hint. The window does not
 * close itself on resume; it only raises an event.
 */
#include "Code/UI/Windows/PauseMenu/PauseMenuWindow.h"

#include "Code/Windows/WindowInjection.h"

#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"

#include "Code/Infrastructure/Services/Accessibility/IAccessibilityService.h"
#include "Code/Infrastructure/Services/ProjectData/IProjectDataService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Tutorial/SceneTutorialHandleler.h"
#include "Code/UI/Components/BoostersHUD.h"

#include "engine/assets/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Tamblor::Code::UI::Windows::PauseMenu {

void PauseMenuWindow::DescribeFields(engine::assets::ComponentType<PauseMenuWindow>& type) {
    WindowBase::DescribeFields(type);
    type.Field("_restartButton", &PauseMenuWindow::_restartButton)
        .Field("_exitButton", &PauseMenuWindow::_exitButton)
        .Field("_resumeButton", &PauseMenuWindow::_resumeButton)
        .Field("_hintButton", &PauseMenuWindow::_hintButton)
        .Field("_hintLabel", &PauseMenuWindow::_hintLabel)
        .Field("_panel", &PauseMenuWindow::_panel)
        .Field("_hintView", &PauseMenuWindow::_hintView)
        .Field("_hintCaption", &PauseMenuWindow::_hintCaption)
        .Field("_hintArrowClockwise", &PauseMenuWindow::_hintArrowClockwise)
        .Field("_hintArrowCounterClockwise", &PauseMenuWindow::_hintArrowCounterClockwise)
        .Field("_hintMarker", &PauseMenuWindow::_hintMarker)
        .Field("_hintResumeButton", &PauseMenuWindow::_hintResumeButton);
}

void PauseMenuWindow::SubscribeUpdates() {
    if (auto* b = _restartButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::Restart);
    if (auto* b = _exitButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::Exit);
    if (auto* b = _resumeButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::Resume);
    if (auto* b = _hintButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::ShowHint);
    if (auto* b = _hintResumeButton.Get()) b->OnClick.Subscribe(this, &PauseMenuWindow::Resume);
    // Needs the solution from ConstructHint: with none loaded by now the hint button is hidden.
    RefreshHintButton();
}

void PauseMenuWindow::Cleanup() {
    // Restart and Exit do not touch the time scale themselves, so the freeze of the pause is
    // lifted here.
    GetWorld().GetTime().SetTimeScale(1);
    if (auto* b = _restartButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::Restart);
    if (auto* b = _exitButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::Exit);
    if (auto* b = _resumeButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::Resume);
    if (auto* b = _hintButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::ShowHint);
    if (auto* b = _hintResumeButton.Get()) b->OnClick.Unsubscribe(this, &PauseMenuWindow::Resume);
}

void PauseMenuWindow::ConstructHint(Infrastructure::Services::ProjectData::IProjectDataService& projectData,
                                    Infrastructure::Services::StaticData::IStaticDataService& staticData,
                                    Infrastructure::Services::SceneContext::ISceneContextService& sceneContext,
                                    engine::assets::ContentRoot& content,
                                    Infrastructure::Services::Accessibility::IAccessibilityService& accessibility) {
    // Stored before the early returns below, so the price on the label and the handedness work in
    // levels without a solution too.
    _projectData = &projectData;
    _accessibility = &accessibility;
    _staticData = &staticData;
    _sceneContext = &sceneContext;
    // Only the numbered levels ship solutions; a level without one simply offers no hint. The tutorial
    // level shows its own hints, and its recording plays wrong-way drags on purpose.
    engine::Scene& scene = GetWorld().ActiveScene();
    for (auto& root : scene.Roots())
        if (!root->GetComponentsInChildren<Runtime::Tutorial::SceneTutorialHandleler>(true).empty()) return;
    const std::string level = scene.Name();
    // The file is found by scene name: a scene called Level03 looks for replays/Level03.jsonl
    // under the content root.
    const auto file = content.Root() / "replays" / (level + ".jsonl");
    std::error_code ec;
    // A name with a slash, backslash or dot is refused, as it could lead out of the replays
    // folder. With the error code overload a failed file check does not throw and reads as no
    // file.
    if (level.empty() || level.find_first_of("/\\.") != std::string::npos ||
        !std::filesystem::is_regular_file(file, ec))
        return;
    std::string error;
    // A file that is there but cannot be read leaves _solution empty, so the button stays hidden
    // and only the log tells why.
    if (auto recording = engine::input::InputRecordingFormat::Load(file.string(), error))
        _solution = Runtime::Systems::Hints::ReadSolutionMoves(*recording);
    else
        engine::Log::Warning("No hint for {}: {}", level, error);
}

int32_t PauseMenuWindow::HintCost() const {
    // The floor at 0 matters because the cost is handed to RemoveCoins: a configured -5 becomes 0,
    // a free hint.
    return _staticData ? std::max(0, _staticData->GetBalanceStaticData().HintCost()) : 0; // never a gift
}

std::optional<Runtime::Systems::Hints::SolutionMove> PauseMenuWindow::NextHintMove() const {
    // No value means there is no move to show: no solution, no rotator in the scene, or a state
    // that NextMove cannot match to the solution.
    if (_solution.empty() || !_sceneContext || !_sceneContext->MapRotator()) return std::nullopt;
    // Takes the angle the rotator is heading for, so a turn still under way when the pause came
    // counts as made.
    const float angle = Runtime::Systems::Hints::LevelAngleOfRotator(_sceneContext->MapRotator()->TargetAngle().z);
    auto* balance = _sceneContext->LevelBalance();
    // The state to match is the target angle, the number of nailed objects and the number of
    // pulled nails. Without a level balance both counts are 0, as at the start of a level.
    const int nails = balance ? static_cast<int>(balance->LastNailedObject().size()) : 0;
    const int pulls = balance ? balance->PulledNails() : 0;
    const auto next = Runtime::Systems::Hints::NextMove(_solution, angle, nails, pulls, 0);
    if (!next) return std::nullopt;
    // NextMove gives an index into _solution, and the move is returned as a copy.
    return _solution[*next];
}

void PauseMenuWindow::RefreshHintButton() {
    // The button shows whenever a solution exists but can be pressed only with enough coins: at a
    // cost of 30, a player with 29 sees it greyed out of use and one with 30 can buy.
    const bool offered = !_solution.empty();
    if (auto* b = _hintButton.Get()) {
        b->GetNode().SetActive(offered);
        b->interactable = offered && _projectData && _projectData->GetCoins() >= HintCost();
    }
    if (auto* label = _hintLabel.Get()) label->text = "Hint  (" + std::to_string(HintCost()) + " coins)";
}

// The puller's button sits wherever the boosters' layout (and the player's handedness) put it: the
// marker goes over its centre as drawn, in this window's canvas units from the screen's middle.
void PauseMenuWindow::PlaceMarkerOverPuller() {
    auto* boosters = _sceneContext ? _sceneContext->BoostersHUD() : nullptr;
    engine::ui::Button* puller = boosters ? boosters->PullingButton() : nullptr;
    engine::Node* marker = _hintMarker.Get();
    if (!puller || !marker) return;
    const engine::Node& button = puller->GetNode();
    auto* buttonRect = button.GetComponent<engine::ui::RectTransform>();
    auto* buttonCanvas = button.GetComponentInParent<engine::ui::Canvas>();
    auto* markerRect = marker->GetComponent<engine::ui::RectTransform>();
    auto* canvas = marker->GetComponentInParent<engine::ui::Canvas>();
    // Both canvases are needed since the button and the marker may sit on different ones. A scale
    // of 0 or less is turned away because it divides below.
    if (!buttonRect || !buttonCanvas || !markerRect || !canvas || canvas->ScaleFactor() <= 0) return;
    const engine::Vec2 at = buttonCanvas->UiToScreen(button.TransformPoint(buttonRect->Rect().Center()));
    const engine::Vec2 middle = canvas->ScreenPixels() * 0.5f;
    // Screen y is measured downwards and the anchored position upwards, hence the swapped terms.
    // On a 3840 x 2160 screen at scale 2 the middle is (1920, 1080), so a button drawn at (3120,
    // 1680) puts the marker at (600, -300). This counts from the middle only if the marker is
    // anchored there.
    markerRect->anchoredPosition = {(at.x - middle.x) / canvas->ScaleFactor(),
                                    (middle.y - at.y) / canvas->ScaleFactor()};
}

void PauseMenuWindow::ShowHint() {
    using Kind = Runtime::Systems::Hints::SolutionMove::Kind;
    // The price is checked again here, so the purchase does not rely on the button's state, which
    // was set when the window subscribed.
    if (_solution.empty() || !_projectData || _projectData->GetCoins() < HintCost()) return;
    // Worked out before any coins are taken, since a player off the solution's path does not pay.
    const auto move = NextHintMove();
    auto show = [](engine::Handle<engine::Node>& node, bool on) {
        if (auto* n = node.Get()) n->SetActive(on);
    };
    std::string caption;
    if (!move) {
        // Off the solution's path nothing here helps but a fresh start; that advice is free.
        caption = "Off the solved path: restart the level for a hint (free).";
    } else {
        // Paid once per call, whatever the kind of move.
        _projectData->RemoveCoins(HintCost());
        if (move->kind == Kind::Turn) {
            // The sign gives the direction: -90 reads as clockwise, 90 as counter-clockwise, and
            // the arrows below follow the same rule.
            caption = move->degrees < 0 ? "Next: turn the wheel clockwise" : "Next: turn the wheel counter-clockwise";
        } else if (move->kind == Kind::Tap) {
            // The move's x and y are fractions of the screen, with y measured downwards. A tap at
            // (0.75, 0.25) puts the marker at (0.25 * 1920, 0.25 * 1080) = (480, 270), right of
            // and above the centre.
            caption = "Next: nail the crate under the marker";
            // Solutions are written on a 1920 x 1080 screen; the level is framed by the screen's
            // height as the canvas is, so the offset from the centre carries over to any shape.
            if (auto* marker = _hintMarker.Get())
                if (auto* rect = marker->GetComponent<engine::ui::RectTransform>())
                    rect->anchoredPosition = {(move->x - 0.5f) * 1920.f, (0.5f - move->y) * 1080.f};
        } else if (move->kind == Kind::Pull) {
            // A pull is made with the HUD's button and not at a spot in the level, so the marker
            // goes to that button.
            caption = "Next: pull the latest nail with the puller";
            PlaceMarkerOverPuller();
        } else {
            caption = "Next: push with the builder";
        }
    }
    // The wheel goes under the left thumb in the left-handed layout: its arrows go with it, and the
    // way back to the level takes the other side.
    const bool leftHanded = _accessibility && _accessibility->Settings().leftHanded;
    // Moves a node to the same distance from the other edge: anchored right at x = -200, it
    // becomes anchored left at x = 200. Taking the absolute value first makes a repeated call
    // harmless, and the vertical anchors stay as they are.
    auto toSide = [](engine::Node* node, bool left) {
        if (auto* rect = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr) {
            const float side = left ? 0.f : 1.f;
            rect->SetAnchors({side, rect->anchorMin.y}, {side, rect->anchorMax.y});
            rect->anchoredPosition.x =
                left ? std::fabs(rect->anchoredPosition.x) : -std::fabs(rect->anchoredPosition.x);
        }
    };
    toSide(_hintArrowClockwise.Get(), leftHanded);
    toSide(_hintArrowCounterClockwise.Get(), leftHanded);
    if (auto* back = _hintResumeButton.Get()) toSide(&back->GetNode(), !leftHanded);
    // Each of the three is set on every call, on or off, so nothing from an earlier hint stays
    // visible. With no move all of them go off and only the caption is left.
    show(_hintArrowClockwise, move && move->kind == Kind::Turn && move->degrees < 0);
    show(_hintArrowCounterClockwise, move && move->kind == Kind::Turn && move->degrees > 0);
    show(_hintMarker, move && (move->kind == Kind::Tap || move->kind == Kind::Pull));
    if (auto* text = _hintCaption.Get()) text->text = caption;
    // The panel holds the usual buttons, so from here the hint view's own resume button leads back
    // to the level.
    show(_panel, false);
    show(_hintView, true);
}

// Enters the state without a scene id, unlike the main menu, which names Level01.
void PauseMenuWindow::Restart() { _gameStateMachine->Enter<Infrastructure::StateMachine::States::LoadLevelState>(); }

void PauseMenuWindow::Exit() { _gameStateMachine->Enter<Infrastructure::StateMachine::States::LoadMainMenuState>(); }

void PauseMenuWindow::Resume() {
    // The pause loader ties CloseMenu to this event, and that closes the window and lets the level
    // run again. With nobody subscribed the press does nothing.
    if (OnResumePressed.HasSubscribers()) OnResumePressed.Raise();
}

void PauseMenuWindow::InjectFrom(engine::di::Container& container) {
    // The base comes first, then this window's own services, then the hint. All of it has to be
    // done before SubscribeUpdates, which reads the solution.
    WindowBase::InjectFrom(container);
    container.Invoke(*this, &PauseMenuWindow::Construct);
    container.Invoke(*this, &PauseMenuWindow::ConstructHint);
}

} // namespace Tamblor::Code::UI::Windows::PauseMenu
