/*
 * Finds room for pictures on textures when they are first needed. Place() sends small pictures to
 * shared pages, opening a new page when the others are full, and gives larger ones and those made
 * from a bitmap a texture of their own. Copied handles share one Data, so a place found through
 * one holds for the rest. No pixels are made here: the painter is handed on to the texture.
 */
#include "engine/render/Picture.h"

#include "engine/core/Local.h"

namespace plink {
namespace {

constexpr int kPageSize = 2048;
// Anything larger would waste most of a shelf.
constexpr int kLargestSharedSide = 1024;

struct Atlas {
    std::vector<std::shared_ptr<Texture>> pages;
    Picture white{"White", {4, 4}, [] { return Bitmap(4, 4, {255, 255, 255, 255}); }};
};

} // namespace

struct Picture::Data {
    bool TryPlace(const std::shared_ptr<Texture>& sheet) {
        const auto origin = sheet->Add(size, paint);
        if (origin) {
            texture = sheet;
            // Texels count downward, so the bottom left has the larger y: 10 by 20 pixels at (4,
            // 4) give the corners (4, 24) and (14, 4).
            region = {sheet.get(), {Vec2(origin->x, origin->y + size.y), Vec2(origin->x + size.x, origin->y)}};
        }
        return origin.has_value();
    }

    void Place() {
        if (!shared) {
            TryPlace(std::make_shared<Texture>(Texture::CellSize(size)));
            return;
        }
        auto& pages = Local<Atlas>().pages;
        // The search ends at the first page that takes the picture. A shared picture's cell is at
        // most 1032 pixels a side, so a new page has room for it.
        if (std::ranges::none_of(pages, [this](const auto& page) { return TryPlace(page); }))
            TryPlace(pages.emplace_back(std::make_shared<Texture>(glm::ivec2(kPageSize))));
    }

    std::string name;
    glm::ivec2 size;
    Painter paint;
    PictureBorder border;
    bool shared;
    std::shared_ptr<Texture> texture;
    Region region;
};

Picture::Picture(std::string name, glm::ivec2 size, Painter paint, PictureBorder border)
    : m_Data(std::make_shared<Data>(Data{std::move(name), glm::max(size, 0), std::move(paint), border,
                                         std::max(size.x, size.y) <= kLargestSharedSide})) {}

Picture Picture::FromBitmap(Bitmap bitmap) {
    if (bitmap.IsEmpty())
        return {};
    // Copies of the painter share these pixels instead of duplicating them.
    const auto pixels = std::make_shared<const Bitmap>(std::move(bitmap));
    Picture picture("", {pixels->width, pixels->height}, [pixels] { return *pixels; });
    picture.m_Data->shared = false;
    return picture;
}

const std::string& Picture::Name() const {
    static const std::string kNoName;
    return m_Data ? m_Data->name : kNoName;
}

Vec2 Picture::Size() const {
    return m_Data ? Vec2(m_Data->size) : Vec2(0.0f);
}

PictureBorder Picture::Border() const {
    return m_Data ? m_Data->border : PictureBorder();
}

Bitmap Picture::Paint() const {
    return m_Data ? m_Data->paint() : Bitmap();
}

const Picture::Region& Picture::Place() const {
    if (!m_Data)
        return Local<Atlas>().white.Place();
    if (!m_Data->texture)
        m_Data->Place();
    return m_Data->region;
}

} // namespace plink
