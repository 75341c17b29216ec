#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Callback.h"

#include <string>
#include <vector>

namespace plink {

class SceneObject;
class SheetTexts;

// What a share sheet offers, and the ways to pass it on.
struct ShareOffer {
    struct Way {
        std::string buttonName;
        std::string labelId;
        // False when there is no program for it.
        std::function<bool()> open;
    };

    Picture preview;
    std::string title;
    // The file's path or the link.
    std::string location;
    std::vector<Way> ways;
};

// `finish` gets true once one of the ways has worked, and false when the sheet is closed.
void BuildShareSheet(SceneObject& root, const SheetTexts& texts, const ShareOffer& offer, Callback<bool> finish);

} // namespace plink
