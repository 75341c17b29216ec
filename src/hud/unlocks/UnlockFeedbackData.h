#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"

namespace plink {

// Says from which folder an item's icon is loaded.
enum class DisplayItemType { FACILITY, BUILDING, TROOP };

// The icon of the item with that technical name; none if there is no such item.
Picture FindItemIcon(DisplayItemType itemType, std::string_view technicalName);

// One new item's icon, and the button to which it is to fly.
struct UnlockFeedbackData {
    Picture m_IconSprite;
    Handle<SceneObject> m_DesiredGotoPosition;
    // Optional: taken instead while the bottom menu is closed.
    Handle<SceneObject> m_FallbackGotoPosition;
};

} // namespace plink
