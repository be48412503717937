#pragma once

#include <epoxy/gl.h>

#include <cstdint>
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
    // The location of a uniform, looked up by name: once, when the program's user is made, never per
    // frame. -1 for a uniform the program lacks or that its compiler dropped, which setting ignores.
    GLint Uniform(const char* name) const;

    // Set a uniform of this program, which must be in use.
    static void Set(GLint location, int value) { glUniform1i(location, value); }
    static void Set(GLint location, float value) { glUniform1f(location, value); }
    static void Set(GLint location, const engine::Vec2& value) { glUniform2f(location, value.x, value.y); }
    static void Set(GLint location, const engine::Vec3& value) {
        glUniform3f(location, value.x, value.y, value.z);
    }
    static void Set(GLint location, const engine::Color& value) {
        glUniform4f(location, value.r, value.g, value.b, value.a);
    }
    static void Set(GLint location, const glm::mat4& value);

    // Uniform locations looked up by name on this thread since it started, for measuring.
    static std::uint64_t UniformLookups() { return uniformLookups_; }

private:
    static thread_local std::uint64_t uniformLookups_;

    GLuint program_ = 0;
};

// A GL buffer that is filled anew whenever its contents change (every frame, for streamed data).
class GlBuffer {
public:
    GlBuffer();
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;
    ~GlBuffer();

    void Fill(const void* data, std::size_t bytes, GLenum usage = GL_STREAM_DRAW) const;
    GLuint Id() const { return buffer_; }

private:
    GLuint buffer_ = 0;
};

// A vertex array with one buffer of interleaved floats, and optionally attributes read once per
// instance from another buffer.
class GlVertexArray {
public:
    GlVertexArray();
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray();

    // Fills the buffer; `components` lists the float count of each attribute, in location order.
    void Upload(const float* data, std::size_t floatCount, std::initializer_list<int> components,
                GLenum usage = GL_STATIC_DRAW);
    // Fills the buffer of corner numbers that indexed draws read.
    void UploadIndices(const std::uint32_t* indices, std::size_t count);
    // Reads the attributes from `firstLocation` on from `instances`, one record of interleaved floats
    // per instance (`components` as for Upload), starting at record `firstRecord`.
    void PointInstances(const GlBuffer& instances, GLuint firstLocation,
                        std::initializer_list<int> components, std::size_t firstRecord) const;
    void Draw(GLenum mode, int vertexCount, int firstVertex = 0) const;
    void DrawInstanced(GLenum mode, int vertexCount, int instanceCount) const;
    // Draws `indexCount` corners of the uploaded indices, for each instance.
    void DrawIndexedInstanced(GLenum mode, int indexCount, int instanceCount) const;

    // Draw calls made through any vertex array on this thread since it started, for measuring.
    static std::uint64_t DrawCalls() { return drawCalls_; }
    // Vertices drawn (each instance's counted) through any vertex array on this thread, likewise.
    static std::uint64_t DrawnVertices() { return drawnVertices_; }

private:
    static thread_local std::uint64_t drawCalls_;
    static thread_local std::uint64_t drawnVertices_;

    GLuint array_ = 0;
    GlBuffer vertices_;
    GlBuffer indices_;
};

}  // namespace app
