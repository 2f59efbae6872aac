/*
 * Checks a PNG's first 24 bytes and takes the picture's dimensions from them; width and height are
 * written only on success.
 */
#include "engine/render/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::render {

bool ReadPngSize(const std::string& path, int& width, int& height, std::string& error) {
    // A PNG starts with an 8-byte signature and then the IHDR chunk: length, "IHDR", width, height.
    std::ifstream in(path, std::ios::binary);
    // The 24 bytes are 8 of signature, 4 of length, 4 of chunk type and 4 for each dimension; a
    // shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        error = "cannot read image '" + path + "'";
        return false;
    }
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head.data(), SIGNATURE, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        error = "'" + path + "' is not a PNG image";
        return false;
    }
    // PNG stores numbers with the high byte first, so the bytes 0, 0, 1, 0 give 256 on any
    // machine.
    auto be32 = [&](size_t at) {
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) {
        error = "'" + path + "' has an unusable size";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace engine::render
