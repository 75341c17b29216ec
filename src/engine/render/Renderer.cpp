#include "engine/render/Renderer.h"

#include "engine/core/Local.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/ModelPass.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/RenderTarget.h"

namespace plink {
namespace {

// Everything that lives on the graphics card.
class Device {
public:
    void DrawToWindow(const DrawList& list, Vec2 windowPixels) {
        Draw(list, m_WindowTarget);
        m_WindowTarget.CopyToWindow(glm::ivec2(windowPixels));
    }

    Bitmap DrawToBitmap(const DrawList& list) {
        Draw(list, m_BitmapTarget);
        return m_BitmapTarget.Read();
    }

private:
    void Draw(const DrawList& list, RenderTarget& target) {
        // First of all, because the painter of a model's icon draws through this device too.
        m_Quads.PaintTextures(list);

        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        target.BeginWorld(glm::ivec2(list.Size()));
        m_Models.Prepare(list);
        m_Models.DrawSolid();
        m_Quads.Draw(list, QuadLayer::Shadows);
        m_Models.DrawTranslucent();
        m_Quads.Draw(list, QuadLayer::World);

        // The sky and the widgets have no edges to smooth, and a quarter of the samples is much cheaper to fill.
        target.EndWorld();
        glDisable(GL_DEPTH_TEST);
        DrawSkyBehind(list);
        m_Quads.Draw(list, QuadLayer::Screen);
    }

    void DrawSkyBehind(const DrawList& list) {
        m_Sky.Use();
        m_Sky.Set("uTop", list.m_SkyTop);
        m_Sky.Set("uBottom", list.m_SkyBottom);
        glBindVertexArray(m_NoVertices);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    ModelPass m_Models;
    QuadPass m_Quads;
    GlProgram m_Sky{"sky"};
    GlVertexArray m_NoVertices;
    RenderTarget m_WindowTarget;
    RenderTarget m_BitmapTarget;
};

struct Graphics {
    Graphics() {
        if (context.IsUsable())
            device.emplace();
    }

    OffscreenContext context;
    std::optional<Device> device;
};

// Null if there is nothing to draw, or nothing to draw with.
Device* DeviceFor(const DrawList& list) {
    if (list.Size().x < 1.0f || list.Size().y < 1.0f)
        return nullptr;
    std::optional<Device>& device = Local<Graphics>().device;
    return device ? &*device : nullptr;
}

} // namespace

void Renderer::Draw(const DrawList& list, Vec2 windowPixels) {
    if (Device* device = DeviceFor(list))
        device->DrawToWindow(list, windowPixels);
}

Bitmap Renderer::DrawToBitmap(const DrawList& list) {
    Device* device = DeviceFor(list);
    return device ? device->DrawToBitmap(list) : Bitmap();
}

Bitmap Renderer::CaptureScreen() {
    DrawList list;
    FillDrawList(list);
    return DrawToBitmap(list);
}

} // namespace plink
