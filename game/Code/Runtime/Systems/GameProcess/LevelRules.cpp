/*
 * Turns a map's custom properties into a nail budget and a puller count, gathering mistakes in the
 * caller's error list. One bad property does not stop the scan, so the later ones are still
 * checked, but the result is then empty rather than a half-read set of rules.
 */
#include "Code/Runtime/Systems/GameProcess/LevelRules.h"

#include "engine/assets/DataErrors.h"
#include "engine/assets/JsonCursor.h"
#include "engine/tilemap/TileMapData.h"

namespace Tamblor::Code::Runtime::Systems::GameProcess {

std::optional<LevelRules> LevelRules::Read(const std::vector<engine::tilemap::Property>& mapProperties,
                                           const std::string& file, engine::assets::DataErrors& errors) {
    // A property the map lacks keeps its default: nails empty, pullers 0. One listed twice takes
    // the later value.
    LevelRules rules;
    bool ok = true;
    for (const auto& p : mapProperties) {
        if (p.name != NAILS_PROPERTY && p.name != PULLERS_PROPERTY) continue;
        const std::string field = "map property \"" + p.name + "\"";
        // Tiled keeps a property's type beside its value; a float or a string here is an author's slip.
        if (p.type != "int") {
            errors.Add(file, field, "expected an int property (Tiled type \"int\"), got \"" + p.type + "\"");
            ok = false;
            continue;
        }
        const auto count = engine::assets::JsonCursor(p.value, file, errors, field).AsInt(0, MAX_COUNT);
        if (!count) {
            ok = false;
            continue;
        }
        if (p.name == NAILS_PROPERTY)
            rules.nails = *count;
        else
            rules.pullers = *count;
    }
    if (!ok) return std::nullopt;
    return rules;
}

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
