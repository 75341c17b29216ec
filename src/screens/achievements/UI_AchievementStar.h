#pragma once

#include "engine/scene/SceneObject.h"

namespace plink {

// A star that looks unearned for as long as its empty icon is shown over it.
class UI_AchievementStar : public Component {
public:
    Handle<SceneObject> m_EmptyStarIcon;
};

} // namespace plink
