#pragma once
#include <string>

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {

/// The object layer of a Tiled map in which the level designer lays crates out in their target places.
/// The level builder skips it; the blueprint writer reads it.
inline constexpr const char* BLUEPRINT_LAYOUT_LAYER = "BlueprintLayout";
/// The object layer the writer puts the blueprint positions in.
inline constexpr const char* BLUEPRINT_POSITIONS_LAYER = "BlueprintPositions";

struct BlueprintWriteResult {
    bool ok = false;
    std::string mapText; // the rewritten map (Tiled JSON), when ok
    std::string error;   // names the file and the field, when not ok
    int positionsWritten = 0;
};

/// Rebuilds a map's blueprint from its layout layer: every BlueprintPosition object of the map is
/// dropped, and one is written per laid-out Crate (same place, size and turn; its kind; position IDs
/// "0", "1", ... in layout order, objectID numbered the same way) into the positions layer, which is
/// made when the map has none. `fileName` only names the map in messages.
BlueprintWriteResult WriteBlueprint(const std::string& mapText, const std::string& fileName,
                                    const std::string& layoutLayer = BLUEPRINT_LAYOUT_LAYER);

} // namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter
