/*
 * Holds one 32-bit mask per layer, where bit b of mask a says whether a and b collide, along with
 * the layer names. SetCollides writes both directions, so the table stays symmetric. Loading goes
 * from LoadFile to the string form of Parse and on to the DataErrors form, which fills the names
 * first because the ignore pairs are looked up by name. A failure at any step returns nothing, so
 * no partly filled matrix gets out.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/assets/JsonCursor.h"
#include "engine/assets/JsonReader.h"

namespace engine::physics {

CollisionMatrix::CollisionMatrix() {
    _masks.fill(ALL_LAYERS);
    _names[0] = "Default";
}

bool CollisionMatrix::Collides(int a, int b) const {
    if (!IsValidLayer(a) || !IsValidLayer(b)) return false;
    return (_masks[a] >> b) & 1u;
}

// Switching off layers 1 and 2 clears bit 2 in mask 1 and bit 1 in mask 2. Equal arguments are
// allowed and control whether a layer collides with itself.
void CollisionMatrix::SetCollides(int a, int b, bool collides) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) return;
    if (collides) {
        _masks[a] |= 1u << b;
        _masks[b] |= 1u << a;
    } else {
        _masks[a] &= ~(1u << b);
        _masks[b] &= ~(1u << a);
    }
}

uint32_t CollisionMatrix::MaskFor(int layer) const { return IsValidLayer(layer) ? _masks[layer] : 0; }

int CollisionMatrix::NameToLayer(std::string_view name) const {
    // Unused layers have empty names, so an empty search would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (_names[i] == name) return i;
    return -1;
}

const std::string& CollisionMatrix::LayerName(int layer) const {
    // The function returns a reference, so the empty result needs static storage.
    static const std::string none;
    return IsValidLayer(layer) ? _names[layer] : none;
}

void CollisionMatrix::SetLayerName(int layer, std::string name) {
    if (IsValidLayer(layer)) _names[layer] = std::move(name);
}

uint32_t CollisionMatrix::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

std::optional<CollisionMatrix> CollisionMatrix::Parse(std::string_view text, const std::string& source,
                                                      std::string& error) {
    assets::DataErrors errors;
    auto m = Parse(text, source, errors);
    if (!m) error = errors.Text();
    return m;
}

std::optional<CollisionMatrix> CollisionMatrix::Parse(std::string_view text, const std::string& source,
                                                      assets::DataErrors& errors) {
    auto parsed = assets::JsonReader::Parse(text, source, errors, {1u << 20, 16});
    if (!parsed) return std::nullopt;
    const assets::JsonCursor doc(*parsed, source, errors);
    if (!doc.ExpectObject()) return std::nullopt;
    CollisionMatrix m;
    // The constructor names layer 0 "Default"; left in place, a list that starts with "Default"
    // would be refused as a duplicate.
    m._names[0].clear();
    const assets::JsonCursor layers = doc["layers"];
    if (!layers.IsArray()) return layers.Fail("must be an array of names"), std::nullopt;
    // Keeps the index into _names below within its 32 entries.
    if (layers.Size() > LAYER_COUNT) return layers.Fail("has more than 32 entries"), std::nullopt;
    for (size_t i = 0; i < layers.Size(); ++i) {
        auto name = layers.At(i).AsString();
        if (!name) return std::nullopt;
        if (!name->empty() && m.NameToLayer(*name) >= 0)
            return layers.At(i).Fail("layer name \"" + *name + "\" appears twice"), std::nullopt;
        m._names[i] = std::move(*name);
    }
    if (doc.Has("ignore")) {
        const assets::JsonCursor ignore = doc["ignore"];
        if (!ignore.ExpectArray()) return std::nullopt;
        for (size_t i = 0; i < ignore.Size(); ++i) {
            const assets::JsonCursor p = ignore.At(i);
            if (!p.IsArray() || p.Size() != 2 || !p.At(0).Value().is_string() || !p.At(1).Value().is_string())
                return p.Fail("must be a pair of layer names"), std::nullopt;
            // An empty name gives -1 and fails as unknown. Unlike GetMask, which skips unknown
            // names, loading stops here.
            int a = m.NameToLayer(*p.At(0).AsString()), b = m.NameToLayer(*p.At(1).AsString());
            if (a < 0 || b < 0) return p.Fail("names an unknown layer"), std::nullopt;
            m.SetCollides(a, b, false);
        }
    }
    return m;
}

std::optional<CollisionMatrix> CollisionMatrix::LoadFile(const std::string& path, std::string& error) {
    assets::DataErrors errors;
    auto text = assets::JsonReader::ReadText(path, path, errors, 1u << 20);
    if (!text) {
        error = errors.Text();
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

} // namespace engine::physics
