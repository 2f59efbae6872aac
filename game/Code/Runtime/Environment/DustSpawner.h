#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <vector>

namespace engine::tilemap {
class TileMap;
}

namespace Tamblor::Code::Runtime::Environment {

/// Scatters dust over the level's tile map after a delay: a burst of random templates on random cells,
/// parented to the tile map so they turn with the level.
class DustSpawner final : public engine::Component {
public:
    /// Stops a pending burst and schedules a new one after the delay.
    void SpawnDusts(float rotateTime);

    // Content fields.
    void SetDustTemplates(std::vector<engine::assets::TemplatePtr> templates) { _dustTemplates = std::move(templates); }
    void SetTilemap(engine::tilemap::TileMap* tilemap) { _tilemap = tilemap; }
    /// Dusts per burst: from min to max - 1 (an empty range gives min).
    void SetDustAmount(int minAmount, int maxAmount) {
        _minDustAmount = minAmount;
        _maxDustAmount = maxAmount;
    }
    /// The list of templates is set in code until the registry reads lists of templates.
    static void DescribeFields(engine::assets::ComponentType<DustSpawner>& type);

private:
    engine::routine::Routine Burst(float delay);

    std::vector<engine::assets::TemplatePtr> _dustTemplates;
    engine::tilemap::TileMap* _tilemap = nullptr;
    int _minDustAmount = 5;
    int _maxDustAmount = 11;
    engine::routine::RoutineHandle _dust;
};

} // namespace Tamblor::Code::Runtime::Environment
