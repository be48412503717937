#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace app {

// A linked vertex and fragment shader pair. Throws std::runtime_error with the compiler's log
// when a shader does not build.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(program_); }
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const engine::Vec2& value) const;
    void Set(const char* name, const engine::Vec3& value) const;
    void Set(const char* name, const engine::Color& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }

    GLuint program_ = 0;
};

// A vertex array with one buffer of interleaved floats.
class GlVertexArray {
public:
    GlVertexArray();
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray();

    // Fills the buffer; `components` lists the float count of each attribute, in location order.
    void Upload(const float* data, std::size_t floatCount, std::initializer_list<int> components,
                GLenum usage = GL_STATIC_DRAW);
    void Draw(GLenum mode, int vertexCount) const;

private:
    GLuint array_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace app
