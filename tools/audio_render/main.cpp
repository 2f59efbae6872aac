// Renders events of the game's bank through the real mixer into a WAV file, to listen to a sound as
// the game plays it:  tamblor_audio_render out.wav 4 event:/Music/Game area=1 event:/UI/Win
// Each event starts at time 0; "name=value" sets a parameter of the event before it.
#include "engine/audio/AudioEngine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace engine::audio;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <out.wav> <seconds> <event:/...> [name=value] ...\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const double seconds = std::atof(argv[2]);
    if (!(seconds > 0 && seconds < 600)) {
        std::fprintf(stderr, "seconds must be between 0 and 600\n");
        return 2;
    }
    auto engine = AudioEngine::Create({std::string(TAMBLOR_CONTENT_DIR) + "/audio/bank.json",
                                       std::string(TAMBLOR_GENERATED_DIR) + "/audio", OutputMode::Offline});
    std::vector<EventInstance> playing;
    for (int i = 3; i < argc; ++i) {
        std::string arg = argv[i];
        size_t eq = arg.find('=');
        if (arg.rfind("event:/", 0) == 0) {
            playing.push_back(engine->CreateInstance(arg));
            playing.back().Start();
        } else if (eq != std::string::npos && !playing.empty()) {
            playing.back().SetParameter(arg.substr(0, eq), std::strtof(arg.c_str() + eq + 1, nullptr));
        } else {
            std::fprintf(stderr, "not an event or name=value after an event: %s\n", arg.c_str());
            return 2;
        }
    }
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) engine->Update(1.0f / 60);
    std::string error;
    if (!engine->WriteCapture(out, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
