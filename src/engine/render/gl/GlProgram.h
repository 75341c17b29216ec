#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

#include <span>
#include <string_view>

namespace plink {

// A linked pair of shaders: assets/shaders/NAME.vert and NAME.frag. What the compiler rejects is an error in the log.
class GlProgram {
public:
    explicit GlProgram(std::string_view name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(m_Program); }
    // The program must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, std::span<const int> values) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLint Locate(const char* uniform) const { return glGetUniformLocation(m_Program, uniform); }

    GLuint m_Program;
};

} // namespace plink
