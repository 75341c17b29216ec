#pragma once

#include "engine/render/Picture.h"

namespace plink {

// The pictures that can be asked for by resource path. See assets/pictures/README.md.
class Pictures {
public:
    // Gets what follows the folder in the path, and gives none for a name that it does not know.
    using Source = std::function<Picture(std::string_view name)>;

    // "UI/UIAssets/X" is assets/pictures/UI/UIAssets/X.svg, or failing that what a source makes of it. None, without an
    // error, if there is no such picture. Cheap: pictures are cached, and rasterised only when they are drawn.
    static Picture Find(std::string_view path);
    // For pictures that are made on demand below a folder such as "UI/UIAssets/UnitIcons/". See MakeModelIcon.
    static void AddSource(std::string folder, Source source);
    // The shipped paths that begin with the prefix, in alphabetical order.
    static std::vector<std::string> List(std::string_view prefix = {});
};

} // namespace plink
