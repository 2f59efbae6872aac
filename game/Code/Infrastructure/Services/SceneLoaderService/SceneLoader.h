#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SceneLoaderService/ISceneLoader.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine::animation {
class Animator;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {

/// Lives in the project context with its loading screen: fades the screen in (input blocked), loads the
/// scene, runs the caller's completion, holds the screen (longer with a tutorial card), fades it out.
/// Fades and the hold run on real time, so a frozen level never stalls them.
class SceneLoader final : public engine::Component, public ISceneLoader, public engine::di::Injectable<SceneLoader> {
public:
    static constexpr float TUTORIAL_LOADING_TIME = 4.5f;

    void Construct(UIFactory::IUIFactory& uiFactory, StaticData::IStaticDataService& dataService,
                   SaveLoadService::IPersistentProgressService& progressService,
                   engine::assets::TemplateLibrary& templates, SceneContext::ISceneContextService& sceneContext);

    /// Real seconds the loading screen shows that a scene cannot be played before moving on.
    static constexpr float FAILURE_MESSAGE_TIME = 2.0f;

    void LoadScene(const std::string& sceneName, std::function<void()> onLoaded, Data::SceneID sceneID) override;
    void LoadScene(Data::SceneID sceneID, std::function<void()> onLoaded) override;
    void LoadScene(const std::string& sceneName, std::function<void()> onLoaded, Data::SceneID sceneID,
                   std::function<void(const std::string&)> onFailed) override;

    /// The hold chosen for the current load, in seconds.
    float LoadingTime() const { return _loadingTime; }
    /// The tutorial card of the current load, if any.
    engine::Node* TutorialWindow() const { return _tutorialWindow.Get(); }
    bool IsLoading() const { return _loadingRoutine.IsRunning(); }

    void OnDestroyed() override;
    static void DescribeFields(engine::assets::ComponentType<SceneLoader>& type);

private:
    void SetLevelTutorial(Data::SceneID sceneID);
    using FailedAction = std::function<void(const std::string&)>;
    void StartLoadingOperation(const std::string& sceneName, std::function<void()> onLoaded, FailedAction onFailed);
    engine::routine::Routine LoadingScreenStartRoutine(std::string sceneName, std::function<void()> onLoaded,
                                                       FailedAction onFailed);
    void ShowLabel(const std::string& text);
    void HoldTurning(bool hold);
    engine::tween::TweenHandle FadeTo(float alpha);

    engine::ui::CanvasGroup* _canvasGroup = nullptr;
    engine::ui::Image* _faderImage = nullptr;
    engine::ui::Text* _label = nullptr;
    std::string _labelText; // the label's own text, shown again once a failure message is gone
    engine::animation::Animator* _levelAnimator = nullptr;
    float _fadeTime = 0.35f;
    float _delayTime = 0.5f;
    engine::routine::RoutineHandle _loadingRoutine;
    engine::tween::TweenHandle _imageTween;
    engine::Handle<engine::Node> _tutorialWindow;
    UIFactory::IUIFactory* _uiFactory = nullptr;
    StaticData::IStaticDataService* _dataService = nullptr;
    SaveLoadService::IPersistentProgressService* _progressService = nullptr;
    engine::assets::TemplateLibrary* _templates = nullptr;
    SceneContext::ISceneContextService* _sceneContext = nullptr;
    float _loadingTime = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
