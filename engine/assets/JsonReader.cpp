/*
 * Turns data files into JSON documents without letting a failure out as an exception for bad
 * syntax. ReadFile chains the steps: ReadText loads the bytes under a size cap, then Parse checks
 * size and nesting before the parser runs. Each step that fails adds one message to the caller's
 * DataErrors and returns nullopt. No state is kept between calls.
 */
#include "engine/assets/JsonReader.h"

#include <fstream>
#include <system_error>

namespace engine::assets {

// A single pass with a counter and no recursion, so the text's own depth costs no stack. For
// [{"a":"]["}] the result is 2, because the brackets inside the string are skipped. The kinds of
// bracket are not matched against each other; malformed text still gets a number and is left for
// the parser to refuse.
int JsonReader::NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            continue;
        }
        switch (ch) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) deepest = depth;
            break;
        case ']':
        case '}':
            // Stray closers do not push the count below zero, where they would hide later nesting:
            // ]][ still gives 1.
            if (depth > 0) --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, const std::string& file, DataErrors& errors,
                                                JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        errors.Add(file, "", "file is larger than " + std::to_string(limits.maxBytes) + " bytes");
        return std::nullopt;
    }
    // The limit itself is allowed: with maxDepth 64, 64 levels pass and 65 are refused.
    if (NestingDepth(text) > limits.maxDepth) {
        errors.Add(file, "", "nested deeper than " + std::to_string(limits.maxDepth) + " levels");
        return std::nullopt;
    }
    try {
        // parse_error must be caught before its base class exception to report the byte position;
        // the second handler takes the rest, such as a number out of range like 1e999.
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        errors.Add(file, "", "not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception& e) {
        errors.Add(file, "", std::string("not valid JSON: ") + e.what());
    }
    return std::nullopt;
}

std::optional<std::string> JsonReader::ReadText(const std::filesystem::path& path, const std::string& displayName,
                                                DataErrors& errors, size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        errors.Add(displayName, "", "file not found");
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        errors.Add(displayName, "", "cannot read the file size");
        return std::nullopt;
    }
    if (size > maxBytes) {
        errors.Add(displayName, "", "file is larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.Add(displayName, "", "cannot open the file");
        return std::nullopt;
    }
    // The buffer is sized from the earlier size check, so a file that grows meanwhile cannot
    // exceed the cap. If it shrank, gcount cuts off the unread zeros; such a short read sets eof
    // and fail but not bad, and so is accepted.
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        errors.Add(displayName, "", "read error");
        return std::nullopt;
    }
    return text;
}

std::optional<nlohmann::json> JsonReader::ReadFile(const std::filesystem::path& path, const std::string& displayName,
                                                   DataErrors& errors, JsonLimits limits) {
    auto text = ReadText(path, displayName, errors, limits.maxBytes);
    if (!text) return std::nullopt;
    return Parse(*text, displayName, errors, limits);
}

} // namespace engine::assets
