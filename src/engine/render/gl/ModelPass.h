#pragma once

#include "engine/render/Model.h"
#include "engine/render/ModelBatches.h"
#include "engine/render/gl/GlProgram.h"

#include <map>
#include <unordered_map>

namespace plink {

// Draws a list's models. Every mesh that has been drawn stays in one vertex buffer. What changes from frame to frame
// goes into a texture of floats, which model.vert reads: for each mesh where its instances begin, for each instance
// its look, and for each joint its matrix.
class ModelPass {
public:
    ModelPass();

    void Prepare(const DrawList& list);
    void DrawSolid();
    // Only their nearest surfaces show, so they need no sorting and their insides stay hidden.
    void DrawTranslucent();

private:
    struct Mesh {
        ModelRef model;
        std::uint32_t number, firstVertex;
    };
    // The triangles of a batch's meshes, one mesh after another.
    struct JoinedIndices {
        std::vector<const Model*> models;
        GlBuffer buffer;
        int count = 0;
    };

    void AddMesh(const Model& model);
    void UploadVertices(const Mesh& mesh) const;
    void UploadFrameData(const DrawList& list);
    void DrawBatches(bool translucent);
    // Returns how many there are.
    int BindIndices(ModelBatches::Batch batch);

    GlProgram m_Program{"model"};
    GlVertexArray m_VertexArray;
    GlBuffer m_Vertices;
    std::uint32_t m_VertexCount = 0, m_VertexCapacity = 0;
    std::unordered_map<const Model*, Mesh> m_Meshes;
    // By the batch's translucency and count.
    std::map<std::pair<bool, int>, JoinedIndices> m_Indices;
    ModelBatches m_Batches;
    std::vector<Vec4> m_FrameData;
    GlTexture m_FrameTexture;
};

} // namespace plink
