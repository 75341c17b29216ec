#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>

namespace plink {

// The widths, in pixels, of the edges that a nine-slice does not stretch.
struct PictureBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;

    bool operator==(const PictureBorder&) const = default;
};

// A shared handle to something that can be drawn on a quad: an icon, a panel, a glyph, a photograph. An empty one
// stands for "none". Shipped pictures come from Pictures::Find (engine/assets/Pictures.h).
class Picture {
public:
    // Where the pixels are, counted from the texture's top left. The rectangle's min is the picture's bottom left.
    struct Region {
        Texture* texture = nullptr;
        Rect texels;
    };

    Picture() = default;
    // Shares an atlas page with others and keeps its room there for the rest of the run, so make each one only once.
    // The painter is called once, when the picture is first really drawn.
    Picture(std::string name, glm::ivec2 size, Painter paint, PictureBorder border = {});
    // Has a texture of its own, which goes with the last handle.
    static Picture FromBitmap(Bitmap bitmap);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Picture&) const = default;

    // The last segment of its path. All three are empty or zero for none.
    const std::string& Name() const;
    Vec2 Size() const;
    PictureBorder Border() const;

    // Paints it anew, for a tool, a test or the window's icon.
    Bitmap Paint() const;
    // Reserves its room on first use. None gives plain white.
    const Region& Place() const;

private:
    struct Data;

    std::shared_ptr<Data> m_Data;
};

} // namespace plink
