/*
 * Turns a request for a level into a running one. The three Enter overloads reduce their argument
 * to a scene name and a scene ID and hand both to Load, which gives the scene loader one callback
 * for success and one for failure. Success runs the setup steps in a fixed order and enters
 * GameLoopState; failure goes to the menu state or back through Enter with the fallback level.
 * SetupStateMachine must have been called first, because the callbacks use the state machine
 * pointer without a check.
 */
#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"

#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Infrastructure/StateMachine/States/LoadMainMenuState.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Infrastructure::StateMachine::States {

LoadLevelState::LoadLevelState(Services::SceneLoaderService::ISceneLoader& sceneLoader,
                               Services::StaticData::IStaticDataService& staticDataService,
                               Services::SceneContext::ISceneContextService& sceneContext,
                               Services::UIFactory::IUIFactory& uiFactory, Services::Sound::ISoundService& soundService,
                               Services::PlayerFactory::ICharactersFactory& charactersFactory,
                               Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                               Services::SaveLoadService::IPersistentProgressService& persistentProgress,
                               engine::World& world)
    : _sceneLoader(sceneLoader), _staticDataService(staticDataService), _sceneContext(sceneContext),
      _uiFactory(uiFactory), _soundService(soundService), _charactersFactory(charactersFactory),
      _analyticsEventHandler(analyticsEventHandler), _persistentProgress(persistentProgress), _world(world) {}

// BootstrapScene as the second argument stands for "no tutorial card"; only the SceneID overload
// passes its own level there.
void LoadLevelState::Enter() { Load(_world.ActiveScene().Name(), Data::SceneID::BootstrapScene); }

void LoadLevelState::Enter(Data::SceneID levelID) { Load(Data::ToText(levelID), levelID); }

void LoadLevelState::Enter(std::string levelID) { Load(levelID, Data::SceneID::BootstrapScene); }

void LoadLevelState::Load(const std::string& sceneName, Data::SceneID tutorialScene) {
    // Both callbacks capture this, so the state object has to outlive a load that is still under
    // way.
    _sceneLoader.LoadScene(
        sceneName, [this] { OnLoaded(); }, tutorialScene, [this](const std::string& failed) { OnLoadFailed(failed); });
}

void LoadLevelState::OnLoadFailed(const std::string& sceneName) {
    // A broken or missing map (a saved level included) must not leave the player on the loading screen:
    // they go on in the menu, or in a level that loads. Level01 itself failing is a broken installation;
    // the screen says so.
    const std::string menu = Data::ToText(Data::SceneID::MainMenuScene);
    // A missing SceneManager counts as having no menu, and control falls through to the fallback
    // level.
    if (auto* scenes = _world.GetSystem<engine::SceneManager>(); scenes && scenes->CanLoad(menu)) {
        engine::Log::Warning("{} cannot be played; the player goes to the menu", sceneName);
        _gameStateMachine->Enter<LoadMainMenuState>();
        return;
    }
    const std::string fallback = Data::ToText(FALLBACK_LEVEL);
    // This test ends the cycle: if the fallback level itself failed, entering it again would only
    // lead back here. Another failed scene has a different name, so the fallback gets its one try.
    if (sceneName == fallback) {
        engine::Log::Error("The fallback level {} cannot be loaded either; the installation is broken", fallback);
        return;
    }
    engine::Log::Warning("{} cannot be played; {} is loaded instead", sceneName, fallback);
    Enter(FALLBACK_LEVEL);
}

// SpawnPlayer has to run before InitWinLose, and GameLoopState is entered last because its Enter
// turns the escape button on, which must wait until every setup step is done.
void LoadLevelState::OnLoaded() {
    _uiFactory.ClearUIRoot();
    InitSound();
    SpawnPlayer();
    SpawnEnemies();
    InitMapRotator();
    InitWinLose();
    InitLevelBalance();
    SendLevelStartEvent();
    _gameStateMachine->Enter<GameLoopState>();
}

void LoadLevelState::InitSound() {
    _soundService.InitializeAmbience(_soundService.SoundEvents().Ambience());
    _soundService.InitializeMusic(_soundService.SoundEvents().Music());
}

void LoadLevelState::SpawnPlayer() {
    engine::Node* spawnPoint = _sceneContext.PlayerSpawnPoint();
    if (!spawnPoint) {
        engine::Log::Warning("No available spawn point in sceneContextComponent");
        return;
    }
    // Only x and y are handed to the factory for the player, while SpawnEnemies passes the full
    // position of its points.
    const engine::Vec3 at = spawnPoint->Position();
    _sceneContext.SetPlayerCharacter(_charactersFactory.CreatePlayer({at.x, at.y}));
}

void LoadLevelState::SpawnEnemies() {
    // A missing list is reported, but an empty one passes quietly and gives a level without
    // enemies.
    auto spawnPoints = _sceneContext.EnemySpawnPoints();
    if (!spawnPoints) {
        engine::Log::Warning("No available EnemySpawnPoints in sceneContextComponent");
        return;
    }
    for (engine::Node* point : *spawnPoints) _charactersFactory.CreateEnemy(point->Position());
}

void LoadLevelState::InitMapRotator() {
    if (auto* rotator = _sceneContext.MapRotator()) rotator->Init(_staticDataService.GetRotatorStaticData());
}

void LoadLevelState::InitWinLose() {
    // After the character is registered: the tracker listens to him.
    if (auto* tracker = _sceneContext.WinLoseTracker()) tracker->Init();
}

// Fetches the balance record anew on each call, so a changed setting reaches the level; a level
// without a LevelBalance is skipped.
void LoadLevelState::InitLevelBalance() {
    if (auto* balance = _sceneContext.LevelBalance()) balance->Init(_staticDataService.GetBalanceStaticData());
}

// Passes on the padding alone, so a level in play does not go through Init again.
void LoadLevelState::ApplyRotatorRaycastPadding() {
    if (auto* balance = _sceneContext.LevelBalance())
        balance->SetRotatorRaycastPadding(_staticDataService.GetBalanceStaticData().RotatorRaycastPadding());
}

void LoadLevelState::SendLevelStartEvent() {
    const auto* progress = _persistentProgress.Progress();
    // Without progress the event carries level number 0 and random mode off.
    const int32_t levelNumber = progress ? progress->LevelProgress.LevelNumber() : 0;
    const bool random = progress && progress->LevelProgress.RandomLevelMode();
    _analyticsEventHandler.Handle(Services::Analytics::LevelStartedEvent(levelNumber, _levelCount, random));
    // Raised after the event is built, so the first start reports 1 and the second 2. Restarts
    // count too, since they also pass through OnLoaded; a failed load does not.
    ++_levelCount;
}

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
