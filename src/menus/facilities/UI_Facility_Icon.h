#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

class Image;
class UI_Facilities;
class UI_Facilities_ItemBar;

// The icon on a facility's bar, darkened while the facility is locked. A tap selects the facility; holding the icon
// looks at it until the finger lifts.
class UI_Facility_Icon : public Component {
public:
    // Makes the backing a button.
    static void Add(Image& backing, Image& icon, UI_Facilities_ItemBar& bar, UI_Facilities& tab);

    void CheckButtonState();
    void OnFacilityIconClicked();

private:
    void OnStart() override;
    void OnDestroy() override;

    void HandlePress();
    void HandleHold();
    void HandleRelease();

    Handle<UI_Facilities> m_Tab;
    Handle<UI_Facilities_ItemBar> m_FacItemBar;
    Handle<Image> m_FacIcon, m_Backing;
    bool m_Interactable = false;
    Vec3 m_PressedAt{0.0f};
    // The latest press has lasted long enough to be no tap.
    bool m_WasHeld = false;
};

} // namespace plink
