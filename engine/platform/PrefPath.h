#pragma once
#include <filesystem>
#include <string>

namespace engine::platform {

/// The folder that holds the application's preferences and reports: the folder named by the environment
/// variable overrideVariable when it is set and not empty (tests point it at a temp folder), otherwise
/// SDL's pref path for org/app. Empty when neither can be had (the reason is logged).
std::filesystem::path ResolvePrefFolder(const std::string& org, const std::string& app, const char* overrideVariable);

} // namespace engine::platform
