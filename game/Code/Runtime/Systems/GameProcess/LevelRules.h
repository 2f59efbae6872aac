#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::assets {
class DataErrors;
}
namespace engine::tilemap {
struct Property;
}

namespace Tamblor::Code::Runtime::Systems::GameProcess {

/// What a level's own map says about its nailing: a budget of its own and pullers handed out for this
/// level only. Read from the map's custom properties; a map without them plays by the balance record.
struct LevelRules {
    static constexpr const char* NAILS_PROPERTY = "nails";
    static constexpr const char* PULLERS_PROPERTY = "pullers";
    /// Anything above this is a typo, not a design.
    static constexpr int MAX_COUNT = 99;

    /// The level's nail budget; none: the balance record's `_maxNailsPerLevel`.
    std::optional<int32_t> nails;
    /// Pullers the level gives for itself, spent before the wallet's and never stored.
    int32_t pullers = 0;

    /// Reads the map's properties; none after naming the file and the property in `errors`.
    /// Properties of other names are left to whoever reads them (a map's title, say).
    static std::optional<LevelRules> Read(const std::vector<engine::tilemap::Property>& mapProperties,
                                          const std::string& file, engine::assets::DataErrors& errors);
};

} // namespace Tamblor::Code::Runtime::Systems::GameProcess
