/*
 * Runs one Dear ImGui frame for each Draw that finds a running overlay, and copies its triangles
 * into the engine's draw list. The overlays draw through an OverlayPainter on ImGui's background
 * list, which needs no window. The context and its font are made at the first such draw and kept
 * until the layer is destroyed.
 */
#include "devtools/overlays/OverlayLayer.h"

#include "devtools/overlays/Overlay.h"
#include "engine/core/Screen.h"
#include "engine/ui/WidgetPainter.h"

#include <imgui.h>

namespace plink {

OverlayLayer::~OverlayLayer() {
    if (m_Context)
        ImGui::DestroyContext(m_Context);
}

void OverlayLayer::CreateContext() {
    m_Context = ImGui::CreateContext();
    ImGui::SetCurrentContext(m_Context);
    ImGuiIO& io = ImGui::GetIO();
    // Otherwise ImGui would write its settings to an ini file.
    io.IniFilename = nullptr;
    // Lets ImGui use vertex offsets once a list has more vertices than its index type can reach,
    // so AddTriangles must add VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap font(width, height);
    // White with the coverage as alpha, so that the quad's colour alone tints the letter.
    for (Pixel& pixel : font.pixels)
        pixel = {255, 255, 255, *coverage++};
    m_Font = Picture::FromBitmap(std::move(font));
}

void OverlayLayer::Draw(WidgetPainter& painter) {
    if (RunningSet<Overlay>::All().empty())
        return;
    if (!m_Context)
        CreateContext();
    // The current context is global to ImGui, so it is set again before each frame.
    ImGui::SetCurrentContext(m_Context);
    ImGui::GetIO().DisplaySize = {Screen::Size().x, Screen::Size().y};
    ImGui::NewFrame();
    OverlayPainter overlayPainter(*ImGui::GetBackgroundDrawList());
    for (Overlay* overlay : RunningSet<Overlay>::All())
        overlay->DrawOverlay(overlayPainter);
    ImGui::Render();

    const ImDrawData& frame = *ImGui::GetDrawData();
    for (const ImDrawList* triangles : std::span(frame.CmdLists, frame.CmdListsCount))
        AddTriangles(*triangles, painter.List());
}

// Dear ImGui counts y downward, on the screen and in its font. A quad has one colour, which is all that overlays use.
void OverlayLayer::AddTriangles(const ImDrawList& triangles, DrawList& list) const {
    for (const ImDrawCmd& command : triangles.CmdBuffer) {
        const ImDrawVert* vertices = triangles.VtxBuffer.Data + command.VtxOffset;
        const ImDrawIdx* indices = triangles.IdxBuffer.Data + command.IdxOffset;
        for (unsigned first = 0; first < command.ElemCount; first += 3) {
            Quad quad;
            for (unsigned corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 take indices 0, 1, 2 and 2: the last point is doubled, so the
                // quad covers just the triangle.
                const ImDrawVert& vertex = vertices[indices[first + std::min(corner, 2u)]];
                quad.corners[corner] = {vertex.pos.x, list.Size().y - vertex.pos.y, 0.0f};
                quad.uv[corner] = {vertex.uv.x, 1.0f - vertex.uv.y};
            }
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertices[indices[first]].col);
            quad.color = {color.x, color.y, color.z, color.w};
            list.AddQuad(m_Font, quad);
        }
    }
}

} // namespace plink
