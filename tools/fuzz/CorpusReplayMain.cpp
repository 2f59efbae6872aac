// Replays every file given (or every file in the folders given) through the fuzz target.
#include "FuzzTarget.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        // Folders are read one level deep, and subfolders are skipped.
        if (std::filesystem::is_directory(p)) {
            for (auto& entry : std::filesystem::directory_iterator(p))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.push_back(p);
        }
    }
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs, %zu accepted\n", files.size(), FuzzAcceptedCount());
    // With no inputs the run fails, so an empty or misplaced corpus cannot pass as a successful
    // test. Inputs the target refuses do not affect the result.
    return files.empty() ? 1 : 0;
}
