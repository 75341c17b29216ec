#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

// Lists the characters that a font needs for a text. It runs once, when it starts, and writes each distinct character,
// in the order of first appearance, to "uniqueFontChartest.txt" in the data folder.
class UniqueFontParser : public Component {
public:
    void OnStart() override;

    // The text itself, in UTF-8.
    std::string m_FileToConvert;
};

} // namespace plink
