// Writes every sound of the game as a WAV file into the folder given on the command line.
#include "Dsp.h"
#include "Recipes.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const synth::Sound& s : synth::AllSounds()) {
        std::string path = (dir / s.file).string();
        if (!synth::WriteWav16(path, s.samples, s.channels)) {
            std::fprintf(stderr, "tamblor_synth: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
