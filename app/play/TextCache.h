#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace app {

// Lines of text rendered once per string and pixel size into white-on-clear GL textures, kept while
// they are in use. Needs a current GL context; does not need a display.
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

    // The texture of a line at a pixel size; none (id 0) for an empty line.
    const Texture& Get(const std::string& text, int pixelSize, std::uint64_t frame);
    // Frees the textures that were not used since `frame`.
    void DropUnusedSince(std::uint64_t frame);
    std::size_t Size() const { return textures_.size(); }

private:
    Texture Render(const std::string& text, int pixelSize);

    _TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::map<std::pair<std::string, int>, Texture> textures_;
};

// DejaVu Sans from the system's fonts.
std::filesystem::path DefaultFontFile();

}  // namespace app
