/*
 * Renders lines of text with SDL_ttf and keeps them as GL textures, looked up by text, pixel size
 * and outline width. A lookup renders what is not there yet and stamps the entry with the caller's
 * frame number; a separate sweep deletes entries whose stamp is too old. Rendering and measuring
 * share one open font, so both set its size and outline before they use it.
 */
#include "app/play/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace app {

namespace {

constexpr int INITIAL_FONT_SIZE = 32;

}  // namespace

std::filesystem::path DefaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::filesystem::path IconFontFile() {
    return "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
}

TextCache::TextCache(const std::filesystem::path& fontFile) {
    // Counted: every cache starts the renderer once and stops it once.
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    }
    font_ = TTF_OpenFont(fontFile.c_str(), INITIAL_FONT_SIZE);
    if (font_ == nullptr) {
        // The destructor does not run when the constructor throws, so the start above is undone
        // here.
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + fontFile.string() + ": " + TTF_GetError());
    }
    fontSize_ = INITIAL_FONT_SIZE;
}

TextCache::~TextCache() {
    for (auto& [key, texture] : textures_) {
        glDeleteTextures(1, &texture.id);
    }
    TTF_CloseFont(font_);
    TTF_Quit();
}

const TextCache::Texture& TextCache::Get(const std::string& text, int pixelSize, std::uint64_t frame,
                                         int outlinePixels) {
    auto [it, added] = textures_.try_emplace({text, pixelSize, outlinePixels});
    if (added) {
        // An empty or failed result is stored too, with id 0, and is not rendered again until its
        // entry is dropped.
        it->second = Render(text, pixelSize, outlinePixels);
    }
    it->second.lastUsedFrame = frame;
    // Map entries stay in place when others are added, so the reference holds until this entry is
    // dropped.
    return it->second;
}

void TextCache::DropUnusedSince(std::uint64_t frame) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With `frame` 10, a texture last used in frame 9 goes and one used in frame 10 stays.
        if (it->second.lastUsedFrame < frame) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::UseSize(int pixelSize, int outlinePixels) {
    // The size is noted only when the font took it, so a size that failed is tried again on the
    // next call.
    if (pixelSize != fontSize_ && TTF_SetFontSize(font_, pixelSize) == 0) {
        fontSize_ = pixelSize;
    }
    if (outlinePixels != outline_) {
        TTF_SetFontOutline(font_, outlinePixels);
        outline_ = outlinePixels;
    }
}

engine::Vec2 TextCache::Measure(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) {
        return {0, 0};
    }
    // An outline left over from an earlier render would widen the measured line.
    UseSize(pixelSize, 0);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font_, text.c_str(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

TextCache::Texture TextCache::Render(const std::string& text, int pixelSize, int outlinePixels) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
    UseSize(pixelSize, outlinePixels);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        return {};
    }
    // RGBA bytes in memory order, as GL reads them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return {};
    }
    Texture texture;
    texture.width = rgba->w;
    texture.height = rgba->h;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // GL counts a row in pixels and SDL in bytes, four to a pixel; a padded row would otherwise
    // skew the picture. The setting is global to the context, hence the reset after the upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // There are no mipmaps, which GL's default minifying filter would need.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace app
