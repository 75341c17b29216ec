#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace plink {

// Drives the cutscene of a prestige. It is on the root of its template, which is made once for each prestige.
class PrestigeSequence_Controller : public Component {
public:
    static constexpr std::string_view kTemplatePath = "Prefab/PrestigeSequence";

    void Initialize(bool isFirstTime);
};

} // namespace plink
