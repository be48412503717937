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
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    ThrowUnlessBuilt(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
                     "shaders do not link: ");
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void GlProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}
void GlProgram::Set(const char* name, const engine::Vec2& value) const {
    glUniform2f(Location(name), value.x, value.y);
}
void GlProgram::Set(const char* name, const engine::Vec3& value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}
void GlProgram::Set(const char* name, const engine::Color& value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}
void GlProgram::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

GlVertexArray::GlVertexArray() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
}

GlVertexArray::~GlVertexArray() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

void GlVertexArray::Upload(const float* data, std::size_t floatCount, std::initializer_list<int> components,
                           GLenum usage) {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floatCount * sizeof(float)), data, usage);
    int stride = 0;
    for (const int count : components) {
        stride += count;
    }
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int count : components) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride * sizeof(float)),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(count);
        ++location;
    }
}

void GlVertexArray::Draw(GLenum mode, int vertexCount) const {
    glBindVertexArray(array_);
    glDrawArrays(mode, 0, vertexCount);
}

}  // namespace app
