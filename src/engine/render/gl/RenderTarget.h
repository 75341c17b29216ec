#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

#include <glm/glm.hpp>

namespace plink {

// A picture being drawn, with premultiplied alpha: first the world, multisampled and with depth, then flat things.
class RenderTarget {
public:
    // Binds the multisampled buffers, cleared to nothing.
    void BeginWorld(glm::ivec2 size);
    // Resolves them into the flat buffer and binds that.
    void EndWorld() const;

    void CopyToWindow(glm::ivec2 windowSize) const;
    Bitmap Read() const;

private:
    void Resize(glm::ivec2 size);
    void Copy(GLuint from, GLuint to, glm::ivec2 corner) const;

    glm::ivec2 m_Size{0};
    GlFramebuffer m_World, m_Flat;
    GlRenderbuffer m_WorldColor, m_WorldDepth, m_FlatColor;
};

} // namespace plink
