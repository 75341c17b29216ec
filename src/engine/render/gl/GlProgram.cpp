/*
 * Compiles a vertex and a fragment shader from the resources, links them and sets their uniforms.
 * Failures are only logged, with the driver's message, and construction carries on, so a GlProgram
 * may exist that cannot draw. Each Set looks up its uniform by name and writes to the program in
 * use, which is why Use() comes first.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <array>

namespace plink {
namespace {

// Shaders and programs report in the same way.
template <class GetValue, class GetLog>
void ReportFailure(std::string_view file, GLuint object, GLenum status, GetValue getValue, GetLog getLog) {
    GLint succeeded = GL_FALSE;
    getValue(object, status, &succeeded);
    if (succeeded)
        return;
    // A longer driver message is cut to fit, its closing zero included.
    std::array<char, 2048> message{};
    getLog(object, GLsizei(message.size()), nullptr, message.data());
    Log::Error(fmt::format("{}: {}", file, message.data()));
}

void AttachShader(GLuint program, GLenum stage, const std::string& file) {
    const std::string source = Resources::Require(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    ReportFailure(file, shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(std::string_view name) : m_Program(glCreateProgram()) {
    const std::string path = fmt::format("shaders/{}", name);
    AttachShader(m_Program, GL_VERTEX_SHADER, path + ".vert");
    AttachShader(m_Program, GL_FRAGMENT_SHADER, path + ".frag");
    glLinkProgram(m_Program);
    ReportFailure(path, m_Program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Program);
}

void GlProgram::Set(const char* uniform, int value) const {
    // A name that the linked program does not use is located at -1, which OpenGL ignores without
    // an error.
    glUniform1i(Locate(uniform), value);
}

void GlProgram::Set(const char* uniform, std::span<const int> values) const {
    glUniform1iv(Locate(uniform), GLsizei(values.size()), values.data());
}

void GlProgram::Set(const char* uniform, const Vec3& value) const {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, const Color& value) const {
    glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    // GLM stores matrices column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace plink
