#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// An RGBA picture, rows from the top down.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The picture as the bytes of a PNG file, for a writer that puts them in place safely; throws
// std::runtime_error when it cannot be encoded.
std::string EncodePng(const RgbaImage& image);
// Reads a PNG file as RGBA; throws std::runtime_error naming the file when it cannot.
RgbaImage ReadPng(const std::filesystem::path& file);

}  // namespace app
