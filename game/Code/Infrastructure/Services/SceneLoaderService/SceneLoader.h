#pragma once
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SceneLoaderService/ISceneLoader.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"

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
                   engine::assets::TemplateLibrary& templates);

    void LoadScene(const std::string& sceneName, std::function<void()> onLoaded, Data::SceneID sceneID) override;
    void LoadScene(Data::SceneID sceneID, std::function<void()> onLoaded) override;

    /// The hold chosen for the current load, in seconds.
    float LoadingTime() const { return _loadingTime; }
    /// The tutorial card of the current load, if any.
    engine::Node* TutorialWindow() const { return _tutorialWindow.Get(); }
    bool IsLoading() const { return _loadingRoutine.IsRunning(); }

    void OnDestroyed() override;
    static void DescribeFields(engine::assets::ComponentType<SceneLoader>& type);

private:
    void SetLevelTutorial(Data::SceneID sceneID);
    void StartLoadingOperation(const std::string& sceneName, std::function<void()> onLoaded);
    engine::routine::Routine LoadingScreenStartRoutine(std::string sceneName, std::function<void()> onLoaded);
    engine::tween::TweenHandle FadeTo(float alpha);

    engine::ui::CanvasGroup* _canvasGroup = nullptr;
    engine::ui::Image* _faderImage = nullptr;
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
    float _loadingTime = 0;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
