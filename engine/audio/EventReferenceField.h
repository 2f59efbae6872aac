#pragma once
#include "engine/assets/FieldParsers.h"
#include "engine/audio/EventReference.h"

namespace engine::assets {

/// Content names an event by its path ("event:/Level/Rotation"); an empty text or null is no event.
template <> struct ValueParser<audio::EventReference> {
    static constexpr bool SUPPORTED = true;
    static std::optional<audio::EventReference> Parse(const JsonCursor& c) {
        if (c.IsNull()) return audio::EventReference{};
        auto path = c.AsString();
        if (!path) return std::nullopt;
        return audio::EventReference{*path};
    }
};

} // namespace engine::assets
