#pragma once
#include "engine/animation/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::animation {

/// The animator controllers of one folder, by file name without ".json". A file that cannot be used is
/// logged with its reason and left out; the others still load.
class AnimatorLibrary {
public:
    /// Loads every *.json in the folder; returns how many loaded.
    size_t LoadFolder(const std::string& folder);
    /// nullptr if there is no such controller.
    std::shared_ptr<const AnimatorController> Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    /// What the loads could not use, by file and field (already logged).
    const assets::DataErrors& Errors() const { return _errors; }

private:
    std::map<std::string, std::shared_ptr<const AnimatorController>> _controllers;
    assets::DataErrors _errors;
};

} // namespace engine::animation
