#pragma once
#include "Code/Infrastructure/Data/CollectableID.h"
#include "Code/Runtime/Components/CollectablesAnimationComponent.h"

#include "Code/Infrastructure/Services/Sound/ISoundService.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"

namespace Tamblor::Code::Runtime::Components {

/// A star or a coin: picked up (and gone) when the builder touches it; everything else passes.
class CollectableComponent final : public CollectablesAnimationComponent,
                                   public engine::di::Injectable<CollectableComponent> {
public:
    /// The sound service plays the pickup's sound where it was taken.
    void Construct(Infrastructure::Services::Sound::ISoundService& soundService) { _soundService = &soundService; }

    engine::Event<> OnStarCollected;
    engine::Event<> OnCoinCollected;

    Infrastructure::Data::CollectableID ItemType() const { return _itemType; }
    void SetItemType(Infrastructure::Data::CollectableID type) { _itemType = type; }
    bool Collected() const { return _collected; }

    void OnTriggerEnter(engine::physics::Collider& other) override;

    static void DescribeFields(engine::assets::ComponentType<CollectableComponent>& type);

private:
    Infrastructure::Data::CollectableID _itemType = Infrastructure::Data::CollectableID::Star;
    bool _collected = false;
    engine::audio::EventReference _collectSound;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
};

} // namespace Tamblor::Code::Runtime::Components
