/*
 * Converts between RGBA pixels in memory and PNG through libpng's simplified interface, which
 * reports failure by returning 0 and leaving a message in png_image. Both directions turn that
 * into a std::runtime_error.
 */
#include "app/play/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace app {

std::string EncodePng(const RgbaImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    std::string bytes;
    // Given no buffer, libpng only sets size. The row stride of 0 means rows without padding, so
    // pixels must hold width * height * 4 bytes: 24 for a 2 by 3 image.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr) != 0) {
        bytes.resize(size);
        if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr) != 0) {
            bytes.resize(size);
            return bytes;
        }
    }
    // Copied out before png is released, for use in the exception.
    const std::string reason = png.message;
    png_image_free(&png);
    throw std::runtime_error("cannot encode the picture as PNG: " + reason);
}

RgbaImage ReadPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0) {
        throw std::runtime_error("cannot read the picture " + file.string() + ": " + png.message);
    }
    // Must stand between the two read calls: the first fills in the file's own format, and
    // changing it makes the second convert to RGBA. PNG_IMAGE_SIZE below depends on it as well.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        const std::string reason = png.message;
        png_image_free(&png);
        throw std::runtime_error("cannot read the picture " + file.string() + ": " + reason);
    }
    return image;
}

}  // namespace app
