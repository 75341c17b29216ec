#pragma once

#include "engine/render/Picture.h"

namespace plink {

// Turns SVG files into pictures: reads their size and border, and copies in what their <use> elements refer to, which
// the rasteriser cannot do itself. A malformed file gives none, and one error that names the file and line.
class SvgFile {
public:
    static constexpr std::string_view kFolder = "pictures/";
    static constexpr std::string_view kExtension = ".svg";

    // The resource that holds the shipped picture at that path.
    static std::string FileOf(std::string_view path);
    static Picture Load(std::string_view path);
    // For a text that stands in for the file at that path.
    static Picture Parse(std::string_view path, std::string_view text);
};

} // namespace plink
