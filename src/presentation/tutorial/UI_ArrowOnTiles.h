#pragma once

#include "presentation/tutorial/TutorialArrow.h"

namespace plink {

// An arrow that follows a tile of the island across the screen. It stays where it is if there is no such tile.
class UI_ArrowOnTiles : public TutorialArrow {
public:
    int m_TargetTileID = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<SceneObject> m_TargetTileTransform;
};

} // namespace plink
