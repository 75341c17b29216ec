#pragma once

#include "engine/render/Picture.h"

#include <span>

namespace plink {

struct SheetCell {
    Picture picture;
    std::string title;
    std::string note;
};

// Lays the cells out in rows of squares, each with its title and note below it. It takes over the engine's screen.
Bitmap DrawContactSheet(std::span<const SheetCell> cells, int columns, int cellPixels);

} // namespace plink
