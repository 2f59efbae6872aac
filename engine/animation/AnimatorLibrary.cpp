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
        _errors.push_back("cannot read the folder '" + folder + "': " + ec.message());
        Log::Error("{}", _errors.back());
        return 0;
    }
    std::sort(files.begin(), files.end());
    size_t loaded = 0;
    for (auto& file : files) {
        std::string error;
        auto c = AnimatorController::Load(file.string(), error);
        if (!c) {
            _errors.push_back(error);
            Log::Error("{}", error);
            continue;
        }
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
