#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

// The label of nearly every screen.
class UI_TextmeshWithUnderlay : public Component {
public:
    void SetText(const std::string& text);
};

} // namespace plink
