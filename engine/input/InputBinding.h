#pragma once
#include "engine/input/ControlPath.h"

#include <string>

namespace engine::input {

/// One binding of an action map, as written in the definition. A composite head ("2D Vector") is
/// followed by its parts; a part's `name` says which direction it gives.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
    ControlRef control; // resolved from `path` (not for composite heads)

    /// True if every non-empty field of `mask` (path, groups, name) matches this binding.
    bool Matches(const InputBinding& mask) const;
};

} // namespace engine::input
