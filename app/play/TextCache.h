#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/math/Vec.h"

struct _TTF_Font;

namespace app {

// Lines of text rendered once per string, pixel size and outline width into white-on-clear GL
// textures, kept while they are in use. With the icon font a glyph's name renders as that one glyph.
// Needs a current GL context; does not need a display.
class TextCache {
public:
    struct Texture {
        GLuint id = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    // Throws std::runtime_error naming the font when it cannot be opened.
    explicit TextCache(const std::filesystem::path& fontFile);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // The texture of a line at a pixel size; none (id 0) for an empty line. With an outline of
    // `outlinePixels` the texture holds the letters' outline alone, that much wider on every side.
    const Texture& Get(const std::string& text, int pixelSize, std::uint64_t frame, int outlinePixels = 0);
    // The size in pixels that a line takes at a pixel size, without rendering it.
    engine::Vec2 Measure(const std::string& text, int pixelSize);
    // Frees the textures that were not used since `frame`.
    void DropUnusedSince(std::uint64_t frame);
    std::size_t Size() const { return textures_.size(); }

private:
    Texture Render(const std::string& text, int pixelSize, int outlinePixels);
    void UseSize(int pixelSize, int outlinePixels);

    _TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    int outline_ = 0;
    std::map<std::tuple<std::string, int, int>, Texture> textures_;
};

// DejaVu Sans from the system's fonts.
std::filesystem::path DefaultFontFile();
// The icon font whose glyphs the picture catalogue names (Debian's Material Design icon font).
std::filesystem::path IconFontFile();

}  // namespace app
