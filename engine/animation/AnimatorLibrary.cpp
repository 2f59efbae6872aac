/*
 * Turns a folder of JSON files into named controllers that are handed out as shared pointers to
 * const. A load gathers and sorts the paths first, then parses each file with its own error list,
 * so one bad file is logged, copied into the library's errors and skipped. Lookups read the map
 * that loading fills.
 */
#include "engine/animation/AnimatorLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace engine::animation {

size_t AnimatorLibrary::LoadFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        _errors.Add(folder, "", "cannot read the folder: " + ec.message());
        Log::Error("{}", _errors.All().back().ToString());
        return 0;
    }
    // Directory order is unspecified; sorting keeps load and error order repeatable.
    std::sort(files.begin(), files.end());
    size_t loaded = 0;
    for (auto& file : files) {
        assets::DataErrors errors;
        auto c = AnimatorController::Load(file.string(), errors);
        if (!c) {
            errors.Log();
            for (const auto& e : errors.All()) _errors.Add(e.file, e.field, e.message);
            continue;
        }
        // A stem loaded earlier is replaced here, while holders of the old shared pointer keep
        // theirs.
        _controllers[file.stem().string()] = std::move(c);
        ++loaded;
    }
    return loaded;
}

std::shared_ptr<const AnimatorController> AnimatorLibrary::Find(const std::string& name) const {
    auto it = _controllers.find(name);
    return it == _controllers.end() ? nullptr : it->second;
}

std::vector<std::string> AnimatorLibrary::Names() const {
    std::vector<std::string> out;
    for (auto& [name, c] : _controllers) out.push_back(name);
    return out;
}

} // namespace engine::animation
