/*
 * Keeps the textures of a draw call in a small table whose index is the shader's slot number.
 * SlotOf fills the table, Bind puts entry n on texture unit n, and AssignUnits points sampler n at
 * the same unit, so the three agree by counting from 0. BlankTexture supplies the filler for Bind.
 */
#include "app/play/TextureSlots.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "app/play/GlProgram.h"
#include "app/play/TextCache.h"

namespace app {

int TextureSlots::SlotOf(GLuint texture) {
    // The search stops at used_: the entries after it are 0 and would match a texture id of 0.
    // With 7 and 9 held, 9 gives slot 1 and 12 takes slot 2.
    const auto held = std::find(textures_.begin(), textures_.begin() + used_, texture);
    if (held != textures_.begin() + used_) {
        return static_cast<int>(held - textures_.begin());
    }
    if (used_ == SLOTS) {
        return -1;
    }
    textures_[static_cast<std::size_t>(used_)] = texture;
    return used_++;
}

void TextureSlots::Bind(GLuint blank) const {
    for (int slot = 0; slot < SLOTS; ++slot) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
        glBindTexture(GL_TEXTURE_2D, slot < used_ ? textures_[static_cast<std::size_t>(slot)] : blank);
    }
    // Later texture calls act on the active unit, so unit 0 is made current again.
    glActiveTexture(GL_TEXTURE0);
}

std::string TextureSlots::AlphaSource(const char* name) {
    const std::string array(name);
    std::string source = "uniform sampler2D " + array + "[" + std::to_string(SLOTS) + "];\n";
    source += "float " + array + "Alpha(int slot, vec2 uv) {\n";
    // Slots 0 to 6 get a branch; the last return has no condition, so the function returns on
    // every path.
    for (int slot = 0; slot < SLOTS - 1; ++slot) {
        const std::string index = std::to_string(slot);
        source += "    if (slot == " + index + ") return texture(" + array + "[" + index + "], uv).a;\n";
    }
    source += "    return texture(" + array + "[" + std::to_string(SLOTS - 1) + "], uv).a;\n}\n";
    return source;
}

void TextureSlots::AssignUnits(const GlProgram& program, const char* name) {
    std::array<GLint, SLOTS> units{};
    std::iota(units.begin(), units.end(), 0);
    glUniform1iv(program.Uniform(name), SLOTS, units.data());
}

BlankTexture::BlankTexture() {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    const std::array<std::uint8_t, 4> clear{};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    SetTextureSampling();
}

BlankTexture::~BlankTexture() {
    glDeleteTextures(1, &id_);
}

}  // namespace app
