#pragma once
// A throw-away content folder for one test. Its name is fresh each time, so builds that run the same
// test at once (several build trees, CI jobs on one machine) never share or delete each other's files.
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace assettest {

struct TempContent {
    testing_support::TempFolder root;
    std::filesystem::path dir = root.Path() / "content";

    TempContent() { std::filesystem::create_directories(dir); }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }
};

} // namespace assettest
