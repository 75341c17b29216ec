/*
 * Draws a picture off screen and hands it to the window or to a bitmap. BeginWorld comes first, as
 * it sizes the buffers; EndWorld then resolves the samples into m_Flat, which CopyToWindow and
 * Read take from.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

namespace plink {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr int kSamples = 4;
constexpr glm::vec3 kSurround{0.07f, 0.1f, 0.15f};

Pixel Unpremultiplied(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    // Channel 50 at alpha 100 gives 127. The limit catches a channel above its alpha, such as 120
    // at 100, which would give 306 and wrap.
    const auto restore = [&](int channel) { return std::uint8_t(std::min(channel * 255 / pixel.a, 255)); };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

} // namespace

void RenderTarget::BeginWorld(glm::ivec2 size) {
    if (size != m_Size)
        Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_World);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::EndWorld() const {
    Copy(m_World, m_Flat, {0, 0});
}

void RenderTarget::CopyToWindow(glm::ivec2 windowSize) const {
    // The picture is centered: 800 pixels in a window of 1000 start at 100, and the surround shows
    // on both sides. In a smaller window the corner is negative and the edges are cut off.
    if (windowSize != m_Size) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(kSurround.r, kSurround.g, kSurround.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Copy(m_Flat, 0, (windowSize - m_Size) / 2);
}

Bitmap RenderTarget::Read() const {
    Bitmap upsideDown(m_Size.x, m_Size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Flat);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    Bitmap bitmap(m_Size.x, m_Size.y);
    for (int y = 0; y < m_Size.y; ++y) {
        // OpenGL's first row is the bottom one, a bitmap's the top one.
        const Pixel* row = &upsideDown.At(0, m_Size.y - 1 - y);
        std::transform(row, row + m_Size.x, &bitmap.At(0, y), Unpremultiplied);
    }
    return bitmap;
}

void RenderTarget::Resize(glm::ivec2 size) {
    m_Size = size;
    const auto attach = [&](GLuint buffer, GLenum attachment, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Attaching acts on the bound framebuffer, so each is bound before its buffers are attached.
    glBindFramebuffer(GL_FRAMEBUFFER, m_World);
    attach(m_WorldColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    attach(m_WorldDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Flat);
    // Zero samples means plain storage. The format must equal that of m_WorldColor, or the resolve
    // in EndWorld would fail.
    attach(m_FlatColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

void RenderTarget::Copy(GLuint from, GLuint to, glm::ivec2 corner) const {
    const glm::ivec2 end = corner + m_Size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit needed separate bindings; now drawing and reading both go to the destination.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

} // namespace plink
