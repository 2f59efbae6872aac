/*
 * Gathers the pickups under two holder nodes, listens to them and acts on each event. A star
 * raises the attempt's count, is reported to analytics and is added to the HUD, while a coin goes
 * straight to the project data. The lists are built in OnCreated, so a pickup added under a holder
 * later is not heard.
 */
#include "Code/Runtime/Systems/GameProcess/CollectablesTracker.h"
#include "Code/UI/Components/LevelStarsUI.h"
#include "Code/UI/Components/PlayerHUD.h"

#include "Code/Runtime/Components/CollectableComponent.h"
#include "Code/Runtime/Systems/GameProcess/StarCollectedEvent.h"

namespace Tamblor::Code::Runtime::Systems::GameProcess {

using Components::CollectableComponent;

void CollectablesTracker::DescribeFields(engine::assets::ComponentType<CollectablesTracker>& type) {
    type.Field("_starsHolder", &CollectablesTracker::_starsHolder)
        .Field("_coinsHolder", &CollectablesTracker::_coinsHolder);
}

void CollectablesTracker::Constructor(
    Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
    Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
    Infrastructure::Services::ProjectData::IProjectDataService& projectDataService) {
    _sceneContextService = &sceneContextService;
    _analyticsEventHandler = &analyticsEventHandler;
    _projectDataService = &projectDataService;
}

void CollectablesTracker::OnCreated() {
    _collectableStars.clear();
    _collectableCoins.clear();
    // A holder that is not set leaves its list empty.
    if (engine::Node* stars = _starsHolder.Get())
        for (auto* pickup : stars->GetComponentsInChildren<CollectableComponent>())
            _collectableStars.emplace_back(pickup);
    if (engine::Node* coins = _coinsHolder.Get())
        for (auto* pickup : coins->GetComponentsInChildren<CollectableComponent>())
            _collectableCoins.emplace_back(pickup);
    Subscribe();
    _starsCollected = 0;
}

void CollectablesTracker::OnDestroyed() { Unsubcsribe(); }

void CollectablesTracker::Subscribe() {
    // Stars are heard only through the star event and coins only through the coin event, so a
    // pickup that raises the other holder's event is not counted.
    for (auto& h : _collectableStars)
        if (auto* star = h.Get()) star->OnStarCollected.Subscribe(this, &CollectablesTracker::AddStar);
    for (auto& h : _collectableCoins)
        if (auto* coin = h.Get()) coin->OnCoinCollected.Subscribe(this, &CollectablesTracker::AddCoin);
}

void CollectablesTracker::Unsubcsribe() {
    // Pickups destroyed before the tracker give null here and are skipped.
    for (auto& h : _collectableStars)
        if (auto* star = h.Get()) star->OnStarCollected.Unsubscribe(this, &CollectablesTracker::AddStar);
    for (auto& h : _collectableCoins)
        if (auto* coin = h.Get()) coin->OnCoinCollected.Unsubscribe(this, &CollectablesTracker::AddCoin);
}

void CollectablesTracker::AddStar() {
    ++_starsCollected;
    // The count is sent after the increment, so the first star is reported as 1 and the third as
    // 3.
    if (_analyticsEventHandler) _analyticsEventHandler->Handle(StarCollectedEvent(_starsCollected));
    // The HUD or its star display may be missing; the star is still counted.
    if (auto* hud = _sceneContextService ? _sceneContextService->PlayerHUD() : nullptr)
        if (auto* stars = hud->StarsDisplay()) stars->AddStarUI();
}

void CollectablesTracker::AddCoin() {
    if (_projectDataService) _projectDataService->AddCoins(1);
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
