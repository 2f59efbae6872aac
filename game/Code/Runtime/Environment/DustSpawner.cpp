/*
 * Waits out a delay, then drops a random number of dust nodes on random cells of the tile map.
 * SpawnDusts keeps at most one burst waiting by stopping the previous routine before it starts
 * another, and Burst does the placing once its wait is over.
 */
#include "Code/Runtime/Environment/DustSpawner.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineSystem.h"
#include "engine/tilemap/TileMap.h"

namespace Tamblor::Code::Runtime::Environment {

void DustSpawner::DescribeFields(engine::assets::ComponentType<DustSpawner>& type) {
    type.Field("_tilemap", &DustSpawner::_tilemap)
        .Field("_minDustAmount", &DustSpawner::_minDustAmount)
        .Field("_maxDustAmount", &DustSpawner::_maxDustAmount)
        .Field("_dustTemplates", &DustSpawner::_dustTemplates);
}

void DustSpawner::SpawnDusts(float rotateTime) {
    engine::routine::StopRoutine(*this, _dust);
    _dust = engine::routine::StartRoutine(*this, Burst(rotateTime));
}

engine::routine::Routine DustSpawner::Burst(float delay) {
    co_await engine::routine::WaitSeconds(delay);
    // The wait is over, so the handle is cleared before any early exit and no longer stands for a
    // pending burst.
    _dust = {};
    if (!_tilemap || _dustTemplates.empty()) {
        engine::Log::Warning("{}: DustSpawner has no tile map or no dust templates", GetNode().Path());
        co_return;
    }
    engine::Random& random = GetWorld().GetRandom();
    // The upper bound is exclusive: the default 5 and 11 give 5 to 10 dusts.
    const int count = random.Range(_minDustAmount, _maxDustAmount);
    const engine::tilemap::CellBounds bounds = _tilemap->GetCellBounds();
    std::vector<engine::Vec3> positions;
    // A negative count cast to size_t would ask for an enormous reservation, so it becomes 0 here
    // and the loop below adds nothing.
    positions.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    for (int i = 0; i < count; ++i) {
        const int x = random.Range(bounds.xMin, bounds.xMax);
        const int y = random.Range(bounds.yMin, bounds.yMax);
        positions.push_back(_tilemap->CellToWorld({x, y}));
    }
    for (const engine::Vec3& at : positions) {
        const auto& dust =
            _dustTemplates[static_cast<size_t>(random.Range(0, static_cast<int>(_dustTemplates.size())))];
        // An empty slot in the list is skipped without a redraw, so a burst can place fewer dusts
        // than count.
        if (!dust) continue;
        engine::assets::InstantiateOptions options;
        options.parent = &_tilemap->GetNode();
        options.position = at;
        options.rotation = 0;
        engine::assets::TemplateInstantiator::Instantiate(GetWorld(), *dust, options);
    }
}

} // namespace Tamblor::Code::Runtime::Environment
