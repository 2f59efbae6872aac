/*
 * Ties each command-line option to one field of AppOptions. Flags and texts hand the parser the
 * field itself, while the two integers go through a callback that converts the parsed number. Both
 * ways refer to the caller's options object, so it must still exist when the parser runs.
 */
#include "AppOptions.h"

#include <limits>

void RegisterAppOptions(engine::platform::OptionParser& parser, AppOptions& options) {
    parser.AddFlag("--headless", "run without a window on SDL's dummy drivers, 1/60 s per frame", options.headless);
    // The lower bound of 0 keeps negative numbers out, so the cast to uint64_t cannot turn -1 into
    // a huge frame count.
    parser.AddInteger("--frames", "N", "quit cleanly after N frames (0: run until closed)", 0,
                      std::numeric_limits<int64_t>::max(),
                      [&options](int64_t n) { options.frames = static_cast<uint64_t>(n); });
    // Assigning fills the optional, so --seed 0 is a real seed of zero and differs from giving no
    // --seed.
    parser.AddInteger("--seed", "N", "seed the random numbers with N, so a run can be repeated", 0,
                      std::numeric_limits<int64_t>::max(),
                      [&options](int64_t n) { options.seed = static_cast<uint64_t>(n); });
    parser.AddFlag("--gallery", "show the gallery: one page per runtime feature (arrow keys turn pages)",
                   options.gallery);
    parser.AddText("--screenshot", "FILE", "write the last frame to FILE (a PNG) and quit; with --frames N, frame N",
                   options.screenshot);
    parser.AddText("--record", "FILE", "write every input event with its frame number to FILE", options.record);
    parser.AddText("--replay", "FILE", "play the input recorded in FILE back, frame by frame (use with --headless)",
                   options.replay);
    parser.AddText("--level", "NAME", "start the level NAME (Level01 ... Level20) instead of the saved one",
                   options.level);
    parser.AddText("--map", "FILE", "play the Tiled map FILE (.tmj, from anywhere) instead of the saved level",
                   options.map);
    parser.AddText("--state", "FILE", "at exit, write where every physics body of the level is to FILE (JSON)",
                   options.state);
}
