#pragma once
#include "Code/Infrastructure/Data/SceneID.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "Code/Infrastructure/Services/PlayerFactory/ICharactersFactory.h"
#include "Code/Infrastructure/Services/SaveLoadService/IPersistentProgressService.h"
#include "Code/Infrastructure/Services/SceneContext/ISceneContextService.h"
#include "Code/Infrastructure/Services/SceneLoaderService/ISceneLoader.h"
#include "Code/Infrastructure/Services/Sound/ISoundService.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/IInitializableState.h"
#include "Code/Infrastructure/StateMachine/IPayloadedState.h"

#include "engine/di/Inject.h"

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace Tamblor::Code::Infrastructure::StateMachine::States {

/// Loads a level behind the loading screen and, once it is loaded, sets it up (sound, character,
/// enemies, rotator) and enters the game loop, all while the screen still covers the level. A level that
/// cannot be built is never set up: the loading screen says so and the player is taken to the menu (or,
/// without one, to FALLBACK_LEVEL).
class LoadLevelState final : public IInitializableState,
                             public IPayloadedState<Data::SceneID>,
                             public IPayloadedState<std::string> {
public:
    /// Where the player goes when the asked-for level cannot be built and there is no menu scene.
    static constexpr Data::SceneID FALLBACK_LEVEL = Data::SceneID::Level01;

    using Inject =
        engine::di::Inject<Services::SceneLoaderService::ISceneLoader&, Services::StaticData::IStaticDataService&,
                           Services::SceneContext::ISceneContextService&, Services::UIFactory::IUIFactory&,
                           Services::Sound::ISoundService&, Services::PlayerFactory::ICharactersFactory&,
                           Services::Analytics::IAnalyticsEventHandler&,
                           Services::SaveLoadService::IPersistentProgressService&, engine::World&>;

    LoadLevelState(Services::SceneLoaderService::ISceneLoader& sceneLoader,
                   Services::StaticData::IStaticDataService& staticDataService,
                   Services::SceneContext::ISceneContextService& sceneContext,
                   Services::UIFactory::IUIFactory& uiFactory, Services::Sound::ISoundService& soundService,
                   Services::PlayerFactory::ICharactersFactory& charactersFactory,
                   Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                   Services::SaveLoadService::IPersistentProgressService& persistentProgress, engine::World& world);

    /// Reloads the active scene (every restart); never shows a tutorial card.
    void Enter() override;
    /// Loads the level of that SceneID (boot, continue, level choice).
    void Enter(Data::SceneID levelID) override;
    /// Loads the scene of that name, without a tutorial card.
    void Enter(std::string levelID) override;
    void Exit() override {}
    void SetupStateMachine(IGameStateMachine& gameStateMachine) override { _gameStateMachine = &gameStateMachine; }

    /// Applies the (possibly changed) balance record to the level (also when the settings window closes).
    void InitLevelBalance();
    /// Applies only the wheel reach of the balance record to the running level (closing the settings).
    void ApplyRotatorRaycastPadding();
    /// Levels started in this run so far plus one: the next "level_count".
    int32_t LevelCount() const { return _levelCount; }

private:
    void Load(const std::string& sceneName, Data::SceneID tutorialScene);
    void OnLoaded();
    void OnLoadFailed(const std::string& sceneName);
    void InitSound();
    void SpawnPlayer();
    void SpawnEnemies();
    void InitMapRotator();
    void InitWinLose();
    void SendLevelStartEvent();

    Services::SceneLoaderService::ISceneLoader& _sceneLoader;
    Services::StaticData::IStaticDataService& _staticDataService;
    Services::SceneContext::ISceneContextService& _sceneContext;
    Services::UIFactory::IUIFactory& _uiFactory;
    Services::Sound::ISoundService& _soundService;
    Services::PlayerFactory::ICharactersFactory& _charactersFactory;
    Services::Analytics::IAnalyticsEventHandler& _analyticsEventHandler;
    Services::SaveLoadService::IPersistentProgressService& _persistentProgress;
    engine::World& _world;
    IGameStateMachine* _gameStateMachine = nullptr;
    int32_t _levelCount = 1;
};

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
