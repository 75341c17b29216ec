/*
 * Draws a sheet of pictures by building it as an ordinary scene and capturing the screen.
 * DrawContactSheet sizes the screen to fit the grid, AddCell fills each card with its picture and
 * two lines of text, and one engine step comes before the capture. An engine must be running, and
 * its screen keeps the new size afterwards.
 */
#include "app/tools/ContactSheet.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Spot.h"

namespace plink {
namespace {

constexpr float kLinePixels = 20.0f;
constexpr float kPaddingPixels = 6.0f;
constexpr Color kPaper = Color::Hex(0xFFF4DC);
constexpr Color kSky = Color::Hex(0xA9D8F5);
constexpr Color kInk = Color::Hex(0x4A2E14);

void AddCell(Image& card, const SheetCell& cell) {
    const float line = kLinePixels / Canvas::PixelsPerUnit();
    const float padding = kPaddingPixels / Canvas::PixelsPerUnit();
    // The larger inset keeps two lines free for the labels: the title sits one line up and the
    // note at the bottom.
    auto& image =
        kit::Spot(card, "Picture", At::Fill().Inset(padding, padding, padding, padding + 2.0f * line)).Add<Image>();
    image.SetPicture(cell.picture);
    // A nine-slice is stretched, to show that it can be.
    image.SetPreserveAspect(cell.picture.Border() == PictureBorder());

    const auto addLine = [&](std::string_view text, float bottom, Color color) {
        auto& label = kit::Spot(card, "Label", At::Bottom(line).Moved(0.0f, bottom)).Add<Text>();
        label.SetStyle({.size = 0.72f * line, .minSize = 0.3f * line, .color = color, .wraps = false});
        label.SetText(text);
    };
    addLine(cell.title, line, kInk);
    addLine(cell.note, 0.0f, kInk.WithAlpha(0.6f));
}

} // namespace

Bitmap DrawContactSheet(std::span<const SheetCell> cells, int columns, int cellPixels) {
    const int count = int(cells.size());
    // Rows round up: 12 cells in 5 columns take 3 rows. With cells of 256 pixels, each card is 268
    // wide and 308 high, padding and labels included.
    const Vec2 grid(std::min(columns, count), (count + columns - 1) / columns);
    Engine::Get().SetScreenSize(grid * (Vec2(0.0f, 2.0f * kLinePixels) + float(cellPixels) + 2.0f * kPaddingPixels));
    SceneObject& sheet = Instantiate("Sheet", [&](SceneObject& root) {
        root.Add<Canvas>();
        for (int i = 0; i < count; ++i) {
            // Rows count from the bottom, so the first cells get the highest row number and appear
            // at the top.
            const glm::ivec2 place(i % columns, int(grid.y) - 1 - i / columns);
            auto& card = kit::Spot(root, "Cell", At::Between(Vec2(place) / grid, Vec2(place + 1) / grid)).Add<Image>();
            card.SetSolid(true);
            card.SetColor((place.x + place.y) % 2 == 0 ? kPaper : kSky);
            AddCell(card, cells[i]);
        }
    });
    Engine::Get().Step(0.0f);
    Bitmap bitmap = Renderer::CaptureScreen();
    // The sheet must be gone before the next page is drawn on the same screen.
    sheet.SetActive(false);
    sheet.Destroy();
    return bitmap;
}

} // namespace plink
