#pragma once

#include <epoxy/gl.h>

#include <array>
#include <string>

namespace app {

class GlProgram;

// The textures that one draw call reads, bound to the texture units 0 to SLOTS - 1 and picked in
// the shader by a slot number per vertex, so that quads of different textures share a draw call.
// The software renderer runs every branch of a shader for every fragment, so each fragment reads
// every slot: eight slots cost a draw call or two more a frame than sixteen and half the reads.
class TextureSlots {
public:
    static constexpr int SLOTS = 8;

    // The slot that holds `texture`, taking a free one for a texture not held yet; -1 when every
    // slot holds another.
    int SlotOf(GLuint texture);
    // Binds the slots' textures, and `blank` to the slots left free.
    void Bind(GLuint blank) const;

    // GLSL declaring `uniform sampler2D name[SLOTS]` and `float nameAlpha(int slot, vec2 uv)`,
    // the alpha of the slot's texture at uv (GLSL 3.30 reads sampler arrays at constant indices only).
    static std::string AlphaSource(const char* name);
    // Points the program's sampler array at the units; the program must be in use.
    static void AssignUnits(const GlProgram& program, const char* name);

private:
    std::array<GLuint, SLOTS> textures_{};
    int used_ = 0;
};

// A 1×1 clear texture for the slots that a draw call leaves free: every slot then reads a texture of
// the same kind, and the software renderer keeps one compiled shader for all draw calls.
class BlankTexture {
public:
    BlankTexture();
    BlankTexture(const BlankTexture&) = delete;
    BlankTexture& operator=(const BlankTexture&) = delete;
    ~BlankTexture();

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace app
