#include "Code/Infrastructure/StateMachine/States/LoadLevelState.h"

#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/StateMachine/IGameStateMachine.h"
#include "Code/Infrastructure/StateMachine/States/GameLoopState.h"
#include "Code/Runtime/Environment/MapRotator.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

#include "engine/core/Log.h"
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

void LoadLevelState::Enter() {
    _sceneLoader.LoadScene(_world.ActiveScene().Name(), [this] { OnLoaded(); }, Data::SceneID::BootstrapScene);
}

void LoadLevelState::Enter(Data::SceneID levelID) {
    _sceneLoader.LoadScene(levelID, [this] { OnLoaded(); });
}

void LoadLevelState::Enter(std::string levelID) {
    _sceneLoader.LoadScene(levelID, [this] { OnLoaded(); }, Data::SceneID::BootstrapScene);
}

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
    const engine::Vec3 at = spawnPoint->Position();
    _sceneContext.SetPlayerCharacter(_charactersFactory.CreatePlayer({at.x, at.y}));
}

void LoadLevelState::SpawnEnemies() {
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

void LoadLevelState::InitLevelBalance() {
    if (auto* balance = _sceneContext.LevelBalance()) balance->Init(_staticDataService.GetBalanceStaticData());
}

void LoadLevelState::ApplyRotatorRaycastPadding() {
    if (auto* balance = _sceneContext.LevelBalance())
        balance->SetRotatorRaycastPadding(_staticDataService.GetBalanceStaticData().RotatorRaycastPadding());
}

void LoadLevelState::SendLevelStartEvent() {
    const auto* progress = _persistentProgress.Progress();
    const int32_t levelNumber = progress ? progress->LevelProgress.LevelNumber() : 0;
    const bool random = progress && progress->LevelProgress.RandomLevelMode();
    _analyticsEventHandler.Handle(Services::Analytics::LevelStartedEvent(levelNumber, _levelCount, random));
    ++_levelCount;
}

} // namespace Tamblor::Code::Infrastructure::StateMachine::States
