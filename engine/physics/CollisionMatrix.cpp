#include "engine/physics/CollisionMatrix.h"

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
    if (name.empty()) return -1;
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (_names[i] == name) return i;
    return -1;
}

const std::string& CollisionMatrix::LayerName(int layer) const {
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
    auto parsed = assets::JsonReader::Parse(text, source, errors, {1u << 20, 16});
    if (!parsed) {
        error = errors.Text();
        return std::nullopt;
    }
    const nlohmann::json& doc = *parsed;
    auto fail = [&](const std::string& what) {
        error = source + ": " + what;
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("expected an object");
    CollisionMatrix m;
    m._names[0].clear();
    auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array()) return fail("\"layers\" must be an array of names");
    if (layers->size() > LAYER_COUNT) return fail("\"layers\" has more than 32 entries");
    for (size_t i = 0; i < layers->size(); ++i) {
        const auto& n = (*layers)[i];
        if (!n.is_string()) return fail("\"layers\"[" + std::to_string(i) + "] must be a string");
        std::string name = n.get<std::string>();
        if (!name.empty() && m.NameToLayer(name) >= 0) return fail("layer name \"" + name + "\" appears twice");
        m._names[i] = std::move(name);
    }
    if (auto ignore = doc.find("ignore"); ignore != doc.end()) {
        if (!ignore->is_array()) return fail("\"ignore\" must be an array of name pairs");
        for (size_t i = 0; i < ignore->size(); ++i) {
            const auto& p = (*ignore)[i];
            const std::string field = "\"ignore\"[" + std::to_string(i) + "]";
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
                return fail(field + " must be a pair of layer names");
            int a = m.NameToLayer(p[0].get<std::string>()), b = m.NameToLayer(p[1].get<std::string>());
            if (a < 0 || b < 0) return fail(field + " names an unknown layer");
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
