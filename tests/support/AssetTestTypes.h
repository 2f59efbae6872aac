/*
 * Gives template loading two components to fill, inject and create, and records what happened in
 * which order. Registration ties each class to a type name, its field description ties template
 * keys to members, and injection and creation then append lines to a log supplied by the test.
 * Both classes need an `IClock` for injection.
 */
#pragma once
// Component types the asset tests load templates of.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <string>
#include <vector>

namespace assettest {

enum class Ease { Linear, OutQuad };

struct IClock {
    virtual ~IClock() = default;
};
struct Clock : IClock {};

struct Sprite : engine::Component, engine::di::Injectable<Sprite> {
    // Shared by all sprites and owned by the test; null turns logging off. It outlasts a single
    // test, so it must be reset before the vector goes away. Mover has its own pointer: set both
    // to one vector to see their order relative to each other.
    static inline std::vector<std::string>* log = nullptr;
    std::string _color;
    IClock* clock = nullptr;
    // Keeps only the address, so the clock must outlive the sprite.
    void Construct(IClock& c) {
        clock = &c;
        if (log) log->push_back("inject:" + GetNode().Name());
    }
    void OnCreated() override {
        if (log) log->push_back("created:" + GetNode().Name());
    }
    static void DescribeFields(engine::assets::ComponentType<Sprite>& type) { type.Field("_color", &Sprite::_color); }
};

// No two described fields have the same C++ type, so each exercises a different conversion.
class Mover : public engine::Component, public engine::di::Injectable<Mover> {
public:
    static inline std::vector<std::string>* log = nullptr;
    float _speed = 1;
    int _count = 0;
    bool _loop = false;
    std::string _label;
    engine::Vec2 _offset{};
    engine::Vec3 _home{};
    std::vector<float> _weights;
    std::vector<std::string> _tags;
    Ease _ease = Ease::Linear;
    engine::Handle<engine::Node> _charactersParent;
    Sprite* _sprite = nullptr;
    std::vector<engine::Handle<engine::Node>> _points;
    engine::assets::TemplatePtr _spawn;
    std::vector<engine::assets::TemplatePtr> _variants;
    // What injection saw: fields and references are set before it.
    std::string seenAtInjection;

    // Takes a snapshot that later field changes don't touch: label "a" with a parent node "Cast"
    // gives "a:Cast", and with an empty handle "a:none".
    void Construct(IClock&) {
        seenAtInjection = _label + (_charactersParent ? ":" + _charactersParent->Name() : ":none");
        if (log) log->push_back("inject:" + GetNode().Name());
    }
    void OnCreated() override {
        if (log) log->push_back("created:" + GetNode().Name());
    }

    // The strings are the keys and must match the templates, whatever the members are called. The
    // enum also needs its table of names, since C++ can't look up an enumerator by its text.
    static void DescribeFields(engine::assets::ComponentType<Mover>& type) {
        type.Field("_speed", &Mover::_speed)
            .Field("_count", &Mover::_count)
            .Field("_loop", &Mover::_loop)
            .Field("_label", &Mover::_label)
            .Field("_offset", &Mover::_offset)
            .Field("_home", &Mover::_home)
            .Field("_weights", &Mover::_weights)
            .Field("_tags", &Mover::_tags)
            .Field("_ease", &Mover::_ease, {{"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad}})
            .Field("_charactersParent", &Mover::_charactersParent)
            .Field("_sprite", &Mover::_sprite)
            .Field("_points", &Mover::_points)
            .Field("_spawn", &Mover::_spawn)
            .Field("_variants", &Mover::_variants);
    }
};

inline void RegisterTestComponents(engine::assets::ComponentRegistry& registry) {
    registry.Register<Mover>("Mover");
    registry.Register<Sprite>("Sprite");
}

} // namespace assettest
