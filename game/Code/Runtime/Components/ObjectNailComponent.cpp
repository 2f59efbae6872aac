/*
 * Nails a crate in place and pulls the nail out again, keeping the body, the plank animation and
 * the level's counts in step. A tap or the nail key enters through TryNailing, which either nails,
 * offers a purchase or does nothing. Nailing and un-nailing both register the crate in the level
 * balance as the one being worked on, and the end of the plank tween clears it. Until then
 * TryNailing refuses every crate that shares this balance.
 */
#include "Code/Runtime/Components/ObjectNailComponent.h"
#include "Code/UI/Components/BoostersHUD.h"
#include "Code/UI/Windows/Purchase/PurchaseWindow.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Runtime/Components/GroundCheckComponent.h"
#include "Code/Runtime/Components/TapCheckComponent.h"
#include "Code/Runtime/Systems/GameProcess/LevelBalance.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/Runtime/Systems/GameProcess/WinLoseTracker.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/NodeTweens.h"

namespace Tamblor::Code::Runtime::Components {

using Systems::GameProcess::LevelBalance;

void ObjectNailComponent::DescribeFields(engine::assets::ComponentType<ObjectNailComponent>& type) {
    type.Field("_nailPlank", &ObjectNailComponent::_nailPlank)
        .Field("_tapCheck", &ObjectNailComponent::_tapCheck)
        .Field("TutorialMode", &ObjectNailComponent::TutorialMode);
}

void ObjectNailComponent::Construct(
    Infrastructure::Services::SceneContext::ISceneContextService& sceneContextService,
    Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
    Systems::GameProcess::PlacementTracker& placementTracker,
    Infrastructure::Services::ProjectData::IProjectDataService& projectDataService,
    Infrastructure::Services::UIFactory::IUIFactory& uiFactory,
    Infrastructure::Services::SaveLoadService::IPersistentProgressService& persistentProgressService) {
    _sceneContextService = &sceneContextService;
    _analyticsEventHandler = &analyticsEventHandler;
    _placementTracker = &placementTracker;
    _projectDataService = &projectDataService;
    _uiFactory = &uiFactory;
    _persistentProgressService = &persistentProgressService;
}

void ObjectNailComponent::OnCreated() {
    _rigidbody = GetComponent<engine::physics::Rigidbody2D>();
    _groundCheckComponent = GetComponent<GroundCheckComponent>();
    _correspondingBox = GetComponent<Infrastructure::Saving::BlueprintObjectsWriter::LevelBox>();
    // The plank stays hidden until Nail activates it.
    if (engine::Node* plank = _nailPlank.Get()) plank->SetActive(false);
    if (auto* tap = _tapCheck.Get()) tap->OnObjectTap.Subscribe(this, &ObjectNailComponent::TryNailing);
}

void ObjectNailComponent::OnDestroyed() {
    // The tween's completion callback captures this component, so the tween must not outlive it.
    if (_nailTween) _nailTween.Kill(false);
    if (auto* tap = _tapCheck.Get()) tap->OnObjectTap.Unsubscribe(this, &ObjectNailComponent::TryNailing);
}

LevelBalance* ObjectNailComponent::Balance() const {
    return _sceneContextService ? _sceneContextService->LevelBalance() : nullptr;
}

// A crate without a ground check component can't be nailed by tap or key, since this is then
// false.
bool ObjectNailComponent::CanInteract() const {
    const GroundCheckComponent* ground = _groundCheckComponent.Get();
    return ground && ground->IsGrounded();
}

void ObjectNailComponent::TryNailing() {
    if (!CanInteract() || TutorialMode) return;
    LevelBalance* balance = Balance();
    if (!balance) return; // a level without a ledger has no nails to spend
    // Refuses while a plank animation is still running in this level, on this crate or another,
    // and when this crate already has its nail.
    if (balance->CurrentNailingObject() || _nailed) return;
    // Both stocks count together: 0 in the level and 1 extra goes on to Nail, while 0 and 0 opens
    // the purchase window.
    if (balance->NailsCount() + _projectDataService->ExtraNails() < 1) {
        OpenPurchaseBunner(Infrastructure::Data::WindowID::PurchaseNails);
        return;
    }
    Nail();
}

void ObjectNailComponent::OpenPurchaseBunner(Infrastructure::Data::WindowID windowID) {
    engine::Node* window = _uiFactory ? _uiFactory->CreateWindow(windowID) : nullptr;
    // The window nails this crate once the purchase is made.
    if (auto* purchase = window ? window->GetComponent<UI::Windows::Purchase::PurchaseWindow>() : nullptr)
        purchase->SetObjectHandling(this);
}

// Stock is not checked here: with none in the level, an extra nail is deducted whatever the wallet
// holds, so the caller must know that one is available.
void ObjectNailComponent::Nail() {
    LevelBalance* balance = Balance();
    if (!balance) return;
    if (balance->NailsCount() <= 0)
        _projectDataService->RemoveExtraNails(1);
    else
        balance->SubtractNail(1);
    // Has to be set before the plank branch below, because without a plank that branch clears it
    // again at once.
    balance->SetNailingObject(this);
    _nailed = true;
    // Freezes position and rotation, so the crate holds its pose until RemoveNail lifts the
    // constraints.
    if (auto* body = _rigidbody.Get()) body->SetConstraints(engine::physics::FREEZE_ALL);

    if (engine::Node* plank = _nailPlank.Get()) {
        plank->SetActive(true);
        // Starts from nothing so that the tween to full scale shows the plank growing.
        plank->SetLocalScale({0, 0, 0});
        // The delay and the growth add up to 0.4 + 0.1 = 0.5 s, during which the balance still
        // names this crate as being nailed.
        _nailTween = engine::tween::Scale(*plank, engine::Vec3{1, 1, 1}, NAIL_ANIM_TIME)
                         .SetDelay(NAIL_ANIM_DELAY)
                         .OnComplete([this] {
                             if (LevelBalance* b = Balance()) b->ClearNailingObject();
                         });
    } else {
        balance->ClearNailingObject(); // nothing to draw: the nailing is over at once
    }
    // The count and the event don't wait for the animation: listeners of BoxNailed run while the
    // plank is still at zero scale.
    balance->UpdateNailedObjects(1);
    BoxNailed.Raise();

    auto* box = _correspondingBox.Get();
    auto* tracker = _placementTracker.Get();
    // The tracker's answer counts only if it carries the same UID. Zero is ruled out first,
    // because a status with UID 0 would otherwise match a box with UID 0.
    if (box && tracker && box->UID() != 0 && tracker->GetBoxStatus(box->UID()).UID == box->UID())
        _analyticsEventHandler->Handle(Components::BoxInPlaceEvent(GetNode().Name()));
}

// Spends a puller, frees the body and shrinks the plank away. The nail itself is not credited back
// to the level or the wallet.
void ObjectNailComponent::RemoveNail() {
    LevelBalance* balance = Balance();
    if (!balance) return;
    // The level's own pullers go first: they are gone with the level anyway.
    if (balance->LevelPullers() > 0)
        balance->SubtractLevelPuller();
    else
        _projectDataService->RemovePuller(1);
    // Blocks new nailing attempts until the plank is gone, 0.4 + 0.2 = 0.6 s later, or at once
    // without a plank.
    balance->SetNailingObject(this);
    _nailed = false;
    if (auto* body = _rigidbody.Get()) {
        // Clears every constraint, including any the body had before it was nailed.
        body->SetConstraints(engine::physics::CONSTRAINTS_NONE);
        // A sleeping body is not simulated, so without this a crate whose support has moved away
        // could stay hanging in the air.
        body->WakeUp();
    }
    // A growth still in progress would work against the shrinking and, on finishing, clear the
    // nailing object too early.
    if (_nailTween) _nailTween.Kill(false);
    if (engine::Node* plank = _nailPlank.Get()) {
        // The callback holds a handle rather than the raw pointer, so it can tell whether the
        // plank still exists when the tween ends.
        engine::Handle<engine::Node> plankHandle(plank);
        _nailTween = engine::tween::Scale(*plank, engine::Vec3{0, 0, 0}, UNNAIL_ANIM_TIME)
                         .SetDelay(NAIL_ANIM_DELAY)
                         .OnComplete([this, plankHandle] {
                             if (engine::Node* p = plankHandle.Get()) p->SetActive(false);
                             if (LevelBalance* b = Balance()) b->ClearNailingObject();
                         });
    } else {
        balance->ClearNailingObject();
    }
    balance->ClearLastNailedObject();
    balance->CountPulledNail();
    balance->UpdateNailedObjects(-1);
    // The scene context needs no check here: Balance returns null without it, and this method has
    // already left in that case.
    if (auto* boosters = _sceneContextService->BoostersHUD()) boosters->ShowPullersAmount();
    const auto* progress = _persistentProgressService->Progress();
    // Session 0 is reported when no progress is loaded.
    const int32_t session = progress ? progress->LevelProgress.SessionNumber() : 0;
    const int32_t left = static_cast<int32_t>(balance->LastNailedObject().size());
    auto* winLose = _sceneContextService->WinLoseTracker();
    _analyticsEventHandler->Handle(
        Components::NailRemovedEvent(session, left, winLose ? winLose->SetupLevelTime() : "0:00", GetNode().Name()));
}

} // namespace Tamblor::Code::Runtime::Components
