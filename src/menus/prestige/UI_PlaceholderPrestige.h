#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Covers the screen after a prestige for which there is no cutscene, until it is touched.
class UI_PlaceholderPrestige : public Component {
public:
    static void Build(SceneObject& root);

private:
    void Dismiss();
};

} // namespace plink
