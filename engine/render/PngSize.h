#pragma once
#include <string>

namespace engine::render {

/// Reads the width and height from a PNG file's header without decoding it. False with the error
/// (naming the file) when it is not a readable PNG of a usable size.
bool ReadPngSize(const std::string& path, int& width, int& height, std::string& error);

} // namespace engine::render
