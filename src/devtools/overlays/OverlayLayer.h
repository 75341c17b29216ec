#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

struct ImDrawList;
struct ImGuiContext;

namespace plink {

class DrawList;

// A widget that draws every running Overlay. Dear ImGui makes their triangles, which then go into the engine's draw
// list like any widget's, so overlays need no graphics code of their own and show in screenshots.
class OverlayLayer : public Widget {
public:
    ~OverlayLayer() override;

private:
    void Draw(WidgetPainter& painter) override;
    void CreateContext();
    void AddTriangles(const ImDrawList& triangles, DrawList& list) const;

    ImGuiContext* m_Context = nullptr;
    Picture m_Font;
};

} // namespace plink
