/*
 * Compiles and links a pair of shaders on first use, and again after the context has changed.
 * `Use` asks the program object whether it is new and links only then; its result tells the caller
 * to look up uniform locations again. Compile and link errors surface as exceptions with the
 * driver's log.
 */
#include "engine/render/gl/shader_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// Full precision throughout: software rasterisers emulate half floats slowly.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr int kMaxLogLength = 1024;

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array<const char*, 3> parts = {kPreamble, defines.c_str(), source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until its program goes.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return;
    // Longer logs are cut to 1023 characters and a terminating zero.
    std::array<char, kMaxLogLength> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

// The sources are kept as pointers and read again for each new context, so they must outlive this
// object; `defines` is held by value.
ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource, std::string defines)
    : vertexSource(vertexSource), fragmentSource(fragmentSource), defines(std::move(defines)) {}

bool ShaderProgram::Use() {
    const bool isNew = program.Create();
    if (isNew) Link();
    glUseProgram(program.Name());
    return isNew;
}

// Gives -1 for a name that the linked program does not use, which OpenGL ignores when setting a
// uniform. Works only once the program is linked.
int ShaderProgram::UniformLocation(const char* name) const {
    return glGetUniformLocation(program.Name(), name);
}

void ShaderProgram::Link() {
    Attach(program.Name(), GL_VERTEX_SHADER, defines, vertexSource);
    Attach(program.Name(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, kMaxLogLength> log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("A shader does not link: ") + log.data());
}

}  // namespace Engine
