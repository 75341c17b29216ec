#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlProgram.h"

#include <map>

namespace plink {

// Draws a list's quads, and keeps the textures that they use on the graphics card.
class QuadPass {
public:
    QuadPass();

    // Has the new patches of the list's textures painted and uploads them. Painters may draw.
    void PaintTextures(const DrawList& list);
    // Tests depth if that is enabled, and never writes it.
    void Draw(const DrawList& list, QuadLayer layer);

private:
    struct Uploaded {
        std::weak_ptr<Texture> source;
        GlTexture texture;
    };

    void Bind(Texture& texture);
    void ReserveIndices(int quads);

    GlProgram m_Program{"quad"};
    GlVertexArray m_VertexArray;
    GlBuffer m_Vertices, m_Indices;
    int m_IndexedQuads = 0;
    std::map<const Texture*, Uploaded> m_Textures;
};

} // namespace plink
