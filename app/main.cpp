#include "engine/core/World.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    int frames = 120;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    engine::World world;
    for (int f = 0; f < frames; ++f) world.Tick(1.0f / 60.0f);
    return 0;
}
