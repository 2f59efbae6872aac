#pragma once
// Runs the real tamblor executable on the dummy drivers, on a preference folder of its own, and keeps
// its output (stdout and stderr together).
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace testing_support {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

/// Runs a shell command line and keeps its output.
inline GameRun RunCommand(const std::string& commandLine) {
    const std::string command = commandLine + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline GameRun RunTamblor(const std::filesystem::path& prefs, const std::string& arguments) {
    return RunCommand("TAMBLOR_PREFS_DIR='" + prefs.string() +
                      "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" TAMBLOR_EXE "' " + arguments);
}

} // namespace testing_support
