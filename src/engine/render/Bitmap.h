#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plink {

// Straight (not premultiplied) sRGB channels.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    // The bytes of a picture file; empty if the bitmap is.
    std::string ToPng() const;
    std::string ToJpeg() const;
    // From the bytes of a PNG or JPEG file; empty if they are neither.
    static Bitmap Decode(std::string_view bytes);
    // Scaled to fit the size; empty if the text is not SVG.
    static Bitmap FromSvg(std::string_view svg, int width, int height);

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

} // namespace plink
