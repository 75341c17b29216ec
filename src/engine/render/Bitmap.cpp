/*
 * Converts bitmaps to and from picture files in memory, through SDL and SDL_image. Encoding lends
 * the pixels to a surface and saves that into a string; decoding loads a surface and copies it out
 * as RGBA. A failed step gives an empty result, and the owning pointers release surfaces and
 * streams on every path.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace plink {
namespace {

constexpr int kJpegQuality = 75;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

Stream Reading(std::string_view bytes) {
    // The stream only points at the bytes, so they must outlive it. SDL gives null for zero bytes,
    // which the callers check.
    return Stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
}

// Copies as much of the surface as fits.
Bitmap ToBitmap(SDL_Surface& surface, int width, int height) {
    // RGBA32 means the byte order r, g, b, a on any processor, which is the layout of Pixel.
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return {};
    Bitmap bitmap(width, height);
    // Row by row, since a surface's pitch may exceed its width in bytes. What the surface does not
    // cover stays transparent.
    for (int y = 0; y < std::min(height, rgba->h); ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::copy_n(row, std::min(width, rgba->w), &bitmap.At(0, y));
    }
    return bitmap;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    if (bitmap.IsEmpty())
        return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.width * int(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32));
    // Room for noise, which neither format can pack.
    std::string bytes(bitmap.pixels.size() * (sizeof(Pixel) + 1) + 4096, '\0');
    // The stream cannot grow the string, so it is sized beforehand: 100 by 100 pixels get 54096
    // bytes.
    const Stream stream(SDL_RWFromMem(bytes.data(), int(bytes.size())));
    if (!surface || !stream || save(surface.get(), stream.get()) != 0)
        return {};
    // The stream's position is the length written; the unused tail is cut off.
    return bytes.substr(0, SDL_RWtell(stream.get()));
}

} // namespace

std::string Bitmap::ToPng() const {
    // The 0 leaves the stream open, since Encode still reads its position and then closes it.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

std::string Bitmap::ToJpeg() const {
    return Encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, kJpegQuality); });
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Reading(bytes);
    // Both tests put the stream back where it was, so loading starts at the first byte.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        return {};
    const Surface surface(IMG_Load_RW(stream.get(), 0));
    return surface ? ToBitmap(*surface, surface->w, surface->h) : Bitmap();
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const Stream stream = Reading(svg);
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
    return surface ? ToBitmap(*surface, width, height) : Bitmap();
}

} // namespace plink
