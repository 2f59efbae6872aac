/*
 * Gives a test its own content folder, named after the running test, and deletes it when the
 * object goes.
 */
#pragma once
// A throw-away content folder for one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace assettest {

struct TempContent {
    std::filesystem::path dir;

    TempContent() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("tamblor_" + std::string(info->test_suite_name()) + "_" + info->name()) / "content";
        // Clears what an aborted earlier run may have left, so old files can't answer for missing
        // ones.
        std::filesystem::remove_all(dir.parent_path());
        std::filesystem::create_directories(dir);
    }
    ~TempContent() { std::filesystem::remove_all(dir.parent_path()); }
    // A copy's destructor would delete the folder under the original.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        // An ofstream does not create missing folders.
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }
};

} // namespace assettest
