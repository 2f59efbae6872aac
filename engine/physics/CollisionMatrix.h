#pragma once
#include "engine/assets/DataErrors.h"
#include "engine/physics/Collision.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::physics {

/// Named layers 0-31 and which pairs of layers collide. Every pair collides unless switched off.
///
/// Content form (JSON):
///   { "layers": ["Default", "Ground", "Crate", ...],      // index = layer number, "" for unused
///     "ignore": [["Crate", "Trigger"], ...] }            // pairs that pass through each other
class CollisionMatrix {
public:
    CollisionMatrix();

    /// Parses the content form; on failure returns nothing and writes a message naming the source
    /// and the field to error.
    static std::optional<CollisionMatrix> Parse(std::string_view jsonText, const std::string& sourceName,
                                                std::string& error);
    /// Same, reporting the source and the field to `errors`.
    static std::optional<CollisionMatrix> Parse(std::string_view jsonText, const std::string& sourceName,
                                                assets::DataErrors& errors);
    static std::optional<CollisionMatrix> LoadFile(const std::string& path, std::string& error);

    bool Collides(int layerA, int layerB) const;
    void SetCollides(int layerA, int layerB, bool collides);
    /// Bit mask of the layers that collide with the given one.
    uint32_t MaskFor(int layer) const;

    /// Layer number of a name, or -1.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerName(int layer) const;
    void SetLayerName(int layer, std::string name);
    /// Mask of the named layers; unknown names are skipped.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < LAYER_COUNT; }

private:
    std::array<uint32_t, LAYER_COUNT> _masks{};
    std::array<std::string, LAYER_COUNT> _names{};
};

} // namespace engine::physics
