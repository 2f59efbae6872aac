// Writes a level's blueprint positions from the crates laid out in its "BlueprintLayout" object layer:
//   blueprint_writer MAP.tmj [--layout LAYER] [--out FILE]
// Without --out the map is rewritten in place (through a temporary file, so a failed run leaves it whole).
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

namespace Writer = Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter;

int Usage() {
    std::cerr << "usage: blueprint_writer MAP.tmj [--layout LAYER] [--out FILE]\n";
    return 2;
}

// Writes the text beside the target as "<target>.writing" and renames it over the target, so the
// old file stays intact until the new one is complete. Returns false with the reason in error.
bool WriteFileWhole(const std::filesystem::path& target, const std::string& text, std::string& error) {
    std::filesystem::path temp = target;
    temp += ".writing";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing before the check brings out write errors, such as a full disk, that buffered
        // output would otherwise hide until the stream closes.
        out.flush();
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    // The stream is closed by the end of its block, before the rename; some platforms refuse to
    // rename an open file.
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // The message is built first because remove() below overwrites ec.
        error = "cannot replace " + target.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string map;
    std::string layout = Writer::BLUEPRINT_LAYOUT_LAYER;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without a value, fails this test and also the next one because of
        // its dash, so it ends in the usage text, as does a second map path.
        if ((arg == "--layout" || arg == "--out") && i + 1 < argc) {
            (arg == "--layout" ? layout : out) = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && map.empty()) {
            map = arg;
        } else {
            return Usage();
        }
    }
    if (map.empty()) return Usage();

    std::ifstream in(map, std::ios::binary);
    if (!in) {
        std::cerr << map << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const Writer::BlueprintWriteResult result = Writer::WriteBlueprint(text.str(), map, layout);
    if (!result.ok) {
        std::cerr << result.error << "\n";
        return 1;
    }
    std::string error;
    // The map has been read and converted in full by now, so it can serve as its own target.
    const std::string target = out.empty() ? map : out;
    if (!WriteFileWhole(target, result.mapText, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << target << ": " << result.positionsWritten << " blueprint positions written\n";
    return 0;
}
