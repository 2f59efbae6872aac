/*
 * Loads and parses JSON text within limits: the size is checked before memory is set aside for a
 * file, and size and nesting before the parser sees the text. Failures return false with a message
 * that starts with the path or source name.
 */
#include "engine/tilemap/JsonText.h"

#include <fstream>

namespace engine::tilemap {

bool ReadTextFile(const std::string& path, std::string& out, std::string& error, JsonLimits limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The sign is tested first because tellg gives -1 on failure, which the cast would turn into a
    // huge number.
    if (size < 0 || static_cast<unsigned long long>(size) > limits.maxBytes) {
        error = path + ": file is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    in.seekg(0, std::ios::beg);
    out.assign(static_cast<size_t>(size), '\0');
    if (size > 0 && !in.read(out.data(), size)) {
        error = path + ": cannot read the file";
        return false;
    }
    return true;
}

bool ParseJson(std::string_view text, const std::string& source, nlohmann::json& out, std::string& error,
               JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        error = source + ": text is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return false;
    }
    // Depth scan outside strings; the parser itself recurses, so this runs first.
    int depth = 0;
    // Brackets inside strings do not count, so {"a":"[["} reaches depth 1. The character after a
    // backslash is skipped, so an escaped quote does not end the string.
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > limits.maxDepth) {
                error = source + ": nesting deeper than " + std::to_string(limits.maxDepth) + " levels";
                return false;
            }
        } else if (c == '}' || c == ']') --depth;
    }
    // The final false turns parse exceptions off; bad text yields a discarded value, and out is
    // overwritten even then.
    out = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (out.is_discarded()) {
        error = source + ": not valid JSON";
        return false;
    }
    return true;
}

} // namespace engine::tilemap
