#pragma once
#include <string>
#include <vector>

namespace synth {

/// One generated file: its name, channel count, whether it loops, and its samples.
struct Sound {
    std::string file;
    int channels = 1;
    bool loop = false;
    std::vector<float> samples;
};

std::vector<float> GameMusic(int area);
std::vector<float> ComicsMusic();
/// Every sound the game plays.
std::vector<Sound> AllSounds();

} // namespace synth
