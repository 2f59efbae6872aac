/*
 * Covers a scene change with a loading screen. A request picks the tutorial card and hold time,
 * fades the screen in, and starts the load only from the fade's completion; a routine then waits
 * for the scene, runs the caller's set-up, holds the screen and fades it out. The steps share the
 * current fade, card and hold time, so a new request first replaces those of the one before.
 * Construct must run before any LoadScene, because choosing the card uses the injected services
 * without a null check.
 */
#include "Code/Infrastructure/Services/SceneLoaderService/SceneLoader.h"

#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"

#include "engine/animation/Animator.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {

void SceneLoader::DescribeFields(engine::assets::ComponentType<SceneLoader>& type) {
    type.Field("_canvasGroup", &SceneLoader::_canvasGroup)
        .Field("_faderImage", &SceneLoader::_faderImage)
        .Field("_label", &SceneLoader::_label)
        .Field("_levelAnimator", &SceneLoader::_levelAnimator)
        .Field("_fadeTime", &SceneLoader::_fadeTime)
        .Field("_delayTime", &SceneLoader::_delayTime);
}

void SceneLoader::Construct(UIFactory::IUIFactory& uiFactory, StaticData::IStaticDataService& dataService,
                            SaveLoadService::IPersistentProgressService& progressService,
                            engine::assets::TemplateLibrary& templates,
                            SceneContext::ISceneContextService& sceneContext) {
    _sceneContext = &sceneContext;
    _uiFactory = &uiFactory;
    _dataService = &dataService;
    _progressService = &progressService;
    _templates = &templates;
}

void SceneLoader::LoadScene(Data::SceneID sceneID, std::function<void()> onLoaded) {
    LoadScene(Data::ToText(sceneID), std::move(onLoaded), sceneID);
}

// With no failure action, a scene that cannot load leaves the loading screen up with its message
// until another request succeeds.
void SceneLoader::LoadScene(const std::string& sceneName, std::function<void()> onLoaded, Data::SceneID sceneID) {
    LoadScene(sceneName, std::move(onLoaded), sceneID, nullptr);
}

void SceneLoader::LoadScene(const std::string& sceneName, std::function<void()> onLoaded, Data::SceneID sceneID,
                            FailedAction onFailed) {
    engine::Log::Info("Loading scene {}", sceneName);
    // Must come before the fade, as it sets the hold time the routine reads later and lets the
    // card appear along with the screen.
    SetLevelTutorial(sceneID);
    if (_faderImage) _faderImage->raycastTarget = true;
    if (_levelAnimator) _levelAnimator->SetEnabled(true);
    if (_imageTween) _imageTween.Kill(false); // an earlier request still fading in never loads
    // The lambda is not mutable, so its captures are const and the callbacks are copied, not
    // moved, into the loading operation.
    _imageTween =
        FadeTo(1).OnComplete([this, sceneName, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
            StartLoadingOperation(sceneName, onLoaded, onFailed);
        });
}

void SceneLoader::SetLevelTutorial(Data::SceneID sceneID) {
    // A request that replaces one still fading in takes its card away too; nothing else would.
    if (engine::Node* earlier = _tutorialWindow.Get()) GetWorld().Destroy(earlier);
    _tutorialWindow.Reset();
    Infrastructure::StaticData::TutorialWindowConfig config;
    const auto* progress = _progressService->Progress();
    const bool randomMode = progress && progress->LevelProgress.RandomLevelMode();
    // The bootstrap scene and random level mode take the short hold and no card, even when a
    // tutorial is configured for the scene. Missing progress counts as not being in random mode.
    if (_dataService->TryGetTutorial(sceneID, config) && sceneID != Data::SceneID::BootstrapScene && !randomMode) {
        if (auto windowTemplate = _templates->Get(config.Window))
            _tutorialWindow = _uiFactory->CreateWindowWithoutParent(*windowTemplate);
        // The long hold follows from the tutorial entry, not from the window, so it applies even
        // when no template was found.
        _loadingTime = TUTORIAL_LOADING_TIME;
        return;
    }
    _loadingTime = _delayTime;
}

void SceneLoader::StartLoadingOperation(const std::string& sceneName, std::function<void()> onLoaded,
                                        FailedAction onFailed) {
    // Done once the screen has faded in, so a level frozen by its time scale stays frozen until it
    // is covered, and the next one starts at normal speed.
    GetWorld().GetTime().SetTimeScale(1);
    auto* routines = GetWorld().GetSystem<engine::routine::RoutineSystem>();
    // IsLoading reads this handle, so on a first request it is still false during the fade-in.
    _loadingRoutine =
        routines->Start(*this, LoadingScreenStartRoutine(sceneName, std::move(onLoaded), std::move(onFailed)));
}

void SceneLoader::ShowLabel(const std::string& text) {
    if (!_label) return;
    // Stored only the first time: after two failures in a row the label holds the first failure's
    // message, which must not be taken for its own text.
    if (_labelText.empty()) _labelText = _label->text;
    _label->text = text;
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's strings and callbacks would dangle after the first wait.
engine::routine::Routine SceneLoader::LoadingScreenStartRoutine(std::string sceneName, std::function<void()> onLoaded,
                                                                FailedAction onFailed) {
    auto* scenes = GetWorld().GetSystem<engine::SceneManager>();
    // Without a scene manager the operation stays null, skips the wait and is handled as a failed
    // load.
    auto operation = scenes ? scenes->LoadSceneAsync(sceneName) : nullptr;
    while (operation && !operation->isDone) co_await engine::routine::NextFrame{};
    // Tested before success, so a replaced load neither shows the failure message nor calls its
    // failure action.
    if (operation && operation->superseded) co_return; // the later request runs its own routine
    if (!operation || !operation->succeeded) {
        // The set-up must not run on a scene that is not there; the screen stays up with a word for the
        // player until whoever asked picks another scene.
        engine::Log::Error("Scene '{}' cannot be played{}", sceneName, onFailed ? "" : "; nothing else was asked for");
        ShowLabel(sceneName + " cannot be loaded");
        co_await engine::routine::WaitRealSeconds(FAILURE_MESSAGE_TIME);
        // The screen is still up and blocking input here, so a fallback scene can be requested
        // without the player seeing a gap.
        if (onFailed) onFailed(sceneName);
        co_return;
    }
    // Runs before the map rotator is looked up, so a rotator that the set-up provides is held too.
    if (onLoaded) onLoaded();
    // The level exists now but the player cannot see it yet: keys held behind the card must not turn it.
    HoldTurning(true);
    // With the default times a plain load adds 0.35 + 0.5 + 0.35 = 1.2 seconds to the loading
    // itself; with a tutorial it is 0.35 + 4.5 + 0.35 = 5.2.
    co_await engine::routine::WaitRealSeconds(_loadingTime);
    HoldTurning(false);
    if (engine::Node* card = _tutorialWindow.Get()) GetWorld().Destroy(card);
    _tutorialWindow.Reset();
    _imageTween = FadeTo(0);
    // An empty stored text means no failure message has replaced the label, so there is nothing to
    // restore.
    if (_label && !_labelText.empty()) _label->text = _labelText;
    // Input is given back as the fade-out begins, not when it ends.
    if (_faderImage) _faderImage->raycastTarget = false;
    if (_levelAnimator) _levelAnimator->SetEnabled(false);
    // The handle reads as empty once this routine returns.
}

void SceneLoader::HoldTurning(bool hold) {
    // The rotator is looked up on each call rather than kept across the hold, and a missing
    // context or rotator makes this do nothing.
    if (auto* rotator = _sceneContext ? _sceneContext->MapRotator() : nullptr) rotator->HoldInput(hold);
}

engine::tween::TweenHandle SceneLoader::FadeTo(float alpha) {
    auto* tweens = GetWorld().GetSystem<engine::tween::TweenSystem>();
    engine::ui::CanvasGroup* group = _canvasGroup;
    if (!group) {
        engine::Log::Warning("Loading screen has no canvas group; loading without a fade");
        // A tween of zero length that changes nothing stands in for the fade, because the load is
        // started by a tween's completion and would have nothing to start it otherwise.
        return tweens->To([] { return 0.0f; }, [](float) {}, alpha, 0).SetUpdate(engine::tween::UpdateMode::Unscaled);
    }
    // The start is read from the group, so a fade that replaces another goes on from the current
    // alpha instead of jumping.
    return tweens->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, _fadeTime)
        .SetUpdate(engine::tween::UpdateMode::Unscaled)
        .SetTarget(*group);
}

void SceneLoader::OnDestroyed() {
    // The fade-in's completion captures this component, so it must not fire after the component is
    // destroyed.
    if (_imageTween) _imageTween.Kill(false);
}

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
