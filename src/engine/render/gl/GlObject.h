#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace plink {

// Owns one OpenGL name, and converts to it.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_Name); }
    ~GlObject() { Delete(1, &m_Name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// OpenGL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Feeds a shader's input from the bound buffer of vertices. Bytes arrive as fractions and other integers as floats.
template <class Vertex>
void SetVertexInput(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

} // namespace plink
