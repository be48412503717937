#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace app {

// An RGBA picture, rows from the top down.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Writes the picture as a PNG file; throws std::runtime_error naming the file when it cannot.
void WritePng(const std::filesystem::path& file, const RgbaImage& image);
// Reads a PNG file as RGBA; throws std::runtime_error naming the file when it cannot.
RgbaImage ReadPng(const std::filesystem::path& file);

}  // namespace app
