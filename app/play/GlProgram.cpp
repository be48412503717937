/*
 * Wraps OpenGL programs, buffers and vertex arrays in objects that create their GL name in the
 * constructor and delete it in the destructor, so the context must be current at both times. A
 * program is compiled and linked in one go or throws. A vertex array gets its vertices and their
 * layout through Upload, then indices or per-instance attributes if the draw needs them, and binds
 * itself in each of these calls and each draw. Look-ups and draws add to per-thread totals shared
 * by all objects.
 */
#include "app/play/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

namespace {

// Reads `status` of a shader or a program through the matching GL calls; when it did not build, deletes
// it and throws `failure` followed by the driver's log.
void ThrowUnlessBuilt(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getStatus,
                      PFNGLGETSHADERINFOLOGPROC getLog, PFNGLDELETESHADERPROC destroy, const char* failure) {
    GLint ok = GL_FALSE;
    getStatus(object, status, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        // The log has to be read before the object is deleted. Text beyond 1023 characters is cut
        // off.
        getLog(object, sizeof log, nullptr, log);
        destroy(object);
        throw std::runtime_error(std::string(failure) + log);
    }
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    ThrowUnlessBuilt(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
                     "shader does not compile: ");
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // GL only marks an attached shader for deletion and frees it with the program, so both can be
    // let go here whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    ThrowUnlessBuilt(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
                     "shaders do not link: ");
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLint GlProgram::Uniform(const char* name) const {
    ++uniformLookups_;
    return glGetUniformLocation(program_, name);
}

void GlProgram::Set(GLint location, const glm::mat4& value) {
    // GL_FALSE means no transposing: glm stores matrices column by column, as GL expects them.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

namespace {

// Points consecutive attribute locations at interleaved floats of the bound array buffer.
void PointAttributes(GLuint firstLocation, std::initializer_list<int> components, std::size_t firstRecord,
                     GLuint divisor) {
    // With components {3, 3, 2} a record is 8 floats, so the stride is 32 bytes and the attributes
    // start at bytes 0, 12 and 24. A firstRecord of 10 moves all three on by 320 bytes.
    int stride = 0;
    for (const int count : components) {
        stride += count;
    }
    const std::size_t strideBytes = static_cast<std::size_t>(stride) * sizeof(float);
    GLuint location = firstLocation;
    std::size_t offset = firstRecord * strideBytes;
    for (const int count : components) {
        glEnableVertexAttribArray(location);
        // This stores the buffer now bound to GL_ARRAY_BUFFER in the bound vertex array, so
        // callers must bind both before they come here.
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(strideBytes),
                              reinterpret_cast<const void*>(offset));
        // A divisor of 0 moves the attribute on with each vertex, 1 with each instance.
        glVertexAttribDivisor(location, divisor);
        offset += static_cast<std::size_t>(count) * sizeof(float);
        ++location;
    }
}

}  // namespace

thread_local std::uint64_t GlProgram::uniformLookups_ = 0;
thread_local std::uint64_t GlVertexArray::drawCalls_ = 0;
thread_local std::uint64_t GlVertexArray::drawnVertices_ = 0;

GlBuffer::GlBuffer() {
    glGenBuffers(1, &buffer_);
}

GlBuffer::~GlBuffer() {
    glDeleteBuffers(1, &buffer_);
}

void GlBuffer::Fill(const void* data, std::size_t bytes, GLenum usage) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Replaces the whole store, old size included. The buffer's name stays the same, so vertex
    // arrays already pointing at it read the new contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
}

GlVertexArray::GlVertexArray() {
    glGenVertexArrays(1, &array_);
}

GlVertexArray::~GlVertexArray() {
    glDeleteVertexArrays(1, &array_);
}

void GlVertexArray::Upload(const float* data, std::size_t floatCount, std::initializer_list<int> components,
                           GLenum usage) {
    glBindVertexArray(array_);
    // Fill leaves vertices_ bound to GL_ARRAY_BUFFER, which PointAttributes relies on.
    vertices_.Fill(data, floatCount * sizeof(float), usage);
    PointAttributes(0, components, 0, 0);
}

void GlVertexArray::UploadIndices(const std::uint32_t* indices, std::size_t count) {
    glBindVertexArray(array_);
    // The element buffer binding belongs to the bound vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(std::uint32_t)), indices,
                 GL_STATIC_DRAW);
}

void GlVertexArray::PointInstances(const GlBuffer& instances, GLuint firstLocation,
                                   std::initializer_list<int> components, std::size_t firstRecord) const {
    // Calling this again with another firstRecord lets one instance buffer serve several draws,
    // since the instanced draws of GL 3.3 take no first instance. The locations must lie after
    // those Upload has set, or they would replace them.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    PointAttributes(firstLocation, components, firstRecord, 1);
}

void GlVertexArray::Draw(GLenum mode, int vertexCount, int firstVertex) const {
    ++drawCalls_;
    drawnVertices_ += static_cast<std::uint64_t>(vertexCount);
    glBindVertexArray(array_);
    glDrawArrays(mode, firstVertex, vertexCount);
}

void GlVertexArray::DrawInstanced(GLenum mode, int vertexCount, int instanceCount) const {
    ++drawCalls_;
    // Both factors are widened before the multiplication, so a large product does not overflow
    // int.
    drawnVertices_ += static_cast<std::uint64_t>(vertexCount) * static_cast<std::uint64_t>(instanceCount);
    glBindVertexArray(array_);
    glDrawArraysInstanced(mode, 0, vertexCount, instanceCount);
}

void GlVertexArray::DrawIndexedInstanced(GLenum mode, int indexCount, int instanceCount) const {
    ++drawCalls_;
    // Counts indices, not distinct vertices: a quad of 6 indices drawn for 100 instances adds 600.
    drawnVertices_ += static_cast<std::uint64_t>(indexCount) * static_cast<std::uint64_t>(instanceCount);
    glBindVertexArray(array_);
    // With an element buffer bound, the null pointer is a byte offset of 0 into it, so
    // UploadIndices must have filled it first.
    glDrawElementsInstanced(mode, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
}

}  // namespace app
