#pragma once

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"

#include <span>

namespace plink {

struct Model;

inline constexpr Rect kNoClip{Vec2(-1.0e6f), Vec2(1.0e6f)};
inline constexpr Rect kWholePicture{Vec2(0.0f), Vec2(1.0f)};

enum class QuadMode {
    Normal,
    // Adds its light to what is behind it.
    Additive,
    // The picture's alpha is a signed distance, above one half inside the shape: for glyphs.
    Distance
};

// A picture on four corners. A triangle is a quad with two equal corners.
struct Quad {
    // The corners and the part of the picture of an upright rectangle.
    static Quad FromRect(const Rect& rect, const Rect& part = kWholePicture);
    // From its middle and the ways from there to its right and top edges.
    static Quad Around(Vec3 center, Vec3 right, Vec3 up, Color color);

    // Bottom left, bottom right, top right, top left: screen pixels from the bottom left, or points in the world.
    std::array<Vec3, 4> corners;
    // For each corner, the point of the picture, from (0, 0) at its bottom left to (1, 1).
    std::array<Vec2, 4> uv{Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)};
    Color color = kWhite;
    // Screen pixels. Clipping, like the mode, costs no draw call.
    Rect clip = kNoClip;
    QuadMode mode = QuadMode::Normal;
    // For Distance: how far the outline reaches below one half, so from 0 to 0.5.
    float outlineWidth = 0.0f;
    Color outlineColor = kTransparent;
};

// In the order of drawing. Models come first; they hide the quads of the world that lie behind them.
enum class QuadLayer { Shadows, World, Screen };

// Quads in the order of adding, as the renderer takes them. A batch is one draw call.
class QuadStream {
public:
    static constexpr int kTexturesPerBatch = 4;

    struct Vertex {
        Vec3 position;
        Vec2 texel;
        Rect clip;
        Pixel color, outlineColor;
        // The texture's place in the batch, the mode, and the outline's width in 510ths.
        std::array<std::uint8_t, 4> style;
    };
    struct Batch {
        int firstQuad = 0, quadCount = 0;
        std::array<Texture*, kTexturesPerBatch> textures{};
    };

    void Add(const Picture& picture, const Quad& quad);
    void Clear();

    int QuadCount() const { return int(m_Vertices.size() / 4); }
    std::span<const Vertex> Vertices() const { return m_Vertices; }
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    std::uint8_t SlotFor(Texture* texture);

    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
};

// Everything that one frame shows. Filling it needs no graphics driver. It does not own the models and pictures in it,
// so draw it before the next frame runs; keep it from frame to frame, and it stops allocating.
class DrawList {
public:
    struct Instance {
        const Model* model;
        // Where its joints' matrices begin in Matrices().
        int firstMatrix;
        bool translucent;
        Material material;
    };

    // Empties it for a picture of that many pixels.
    void Reset(Vec2 size);

    // No picture means plain white. A quad that is transparent, or wholly outside its clip on the screen, is dropped.
    void AddQuad(const Picture& picture, const Quad& quad, QuadLayer layer = QuadLayer::Screen);
    // At rest. It is dropped if it is out of view.
    void AddModel(const Model& model, const Mat4& toWorld, const Material& material = {});
    // The caller fills in the world matrix of each joint before it adds anything else.
    std::span<Mat4> AddPosedModel(const Model& model, const Material& material);

    Vec2 Size() const { return m_Size; }
    std::span<const Instance> Instances() const { return m_Instances; }
    std::span<const Mat4> Matrices() const { return m_Matrices; }
    const QuadStream& Quads(QuadLayer layer) const { return m_Quads[std::size_t(layer)]; }

    // Whether a model that is drawn there can show in the view, with some room for its joints to move.
    static bool CanShow(const View& view, const Model& model, const Mat4& toWorld);

    // What drawing it takes.
    int DrawCalls() const;
    int Triangles() const;

    View m_View;
    Color m_SkyTop = kTransparent;
    Color m_SkyBottom = kTransparent;
    // For looks that move.
    float m_Seconds = 0.0f;

private:
    Vec2 m_Size{0.0f};
    std::vector<Instance> m_Instances;
    std::vector<Mat4> m_Matrices;
    std::array<QuadStream, 3> m_Quads;
};

// Resets the list and fills it with the whole frame: what the main camera sees, then the canvases.
void FillDrawList(DrawList& list);

} // namespace plink
