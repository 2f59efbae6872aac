#pragma once
#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

/// A path under the system temp folder that no other run uses (two builds may run the same test at once).
inline std::filesystem::path UniqueTempPath(const std::string& prefix) {
    std::random_device rd;
    return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
}

/// A fresh folder under the system temp folder, removed with everything in it when this goes away.
class TempFolder {
public:
    TempFolder() {
        _path = UniqueTempPath("tamblor-test");
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
