/*
 * Tells a tap on a facility's icon from a hold or a scroll. HandlePress starts a timer, HandleHold
 * makes the press a hold if the icon has not moved by then, and HandleRelease stops the timer.
 * OnFacilityIconClicked selects the facility only if m_WasHeld shows that no hold took place.
 */
#include "menus/facilities/UI_Facility_Icon.h"

#include "economy/facilities/FacilityData.h"
#include "foundation/GlobalEvents.h"
#include "menus/facilities/UI_Facilities.h"
#include "menus/facilities/UI_Facilities_ItemBar.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"

namespace plink {

using namespace menus;

namespace {

constexpr float kHoldSeconds = 0.5f;

} // namespace

void UI_Facility_Icon::Add(Image& backing, Image& icon, UI_Facilities_ItemBar& bar, UI_Facilities& tab) {
    auto& added = backing.Owner().Add<UI_Facility_Icon>();
    added.m_Tab = tab;
    added.m_FacItemBar = bar;
    added.m_FacIcon = icon;
    added.m_Backing = backing;

    auto& button = kit::MakePressable<UI_Button>(backing);
    button.OnPressed.Add(&added, &UI_Facility_Icon::HandlePress);
    button.OnReleased.Add(&added, &UI_Facility_Icon::HandleRelease);
    button.OnClicked.Add(&added, &UI_Facility_Icon::OnFacilityIconClicked);
}

void UI_Facility_Icon::OnStart() {
    GlobalEvents::OnHQLevelChanged.Add(this, &UI_Facility_Icon::CheckButtonState);
    CheckButtonState();
}

void UI_Facility_Icon::OnDestroy() {
    GlobalEvents::OnHQLevelChanged.RemoveAll(this);
}

void UI_Facility_Icon::CheckButtonState() {
    // IsLocked reads the bar's facility, so SetupData must have run before OnStart. The result is
    // kept until the HQ level changes.
    m_Interactable = !m_FacItemBar->IsLocked();
    m_FacIcon->SetColor(m_Interactable ? Settings().m_OriginalButtonColor : Settings().m_DarkenedButtonColor);
}

void UI_Facility_Icon::OnFacilityIconClicked() {
    if (!m_Interactable)
        Refuse(RequiresHQLevelText(m_FacItemBar->m_Template->hqUnlockLevel));
    else if (!m_WasHeld)
        m_Tab->SetFacility(*m_FacItemBar->m_Template, *m_Backing);
}

void UI_Facility_Icon::HandlePress() {
    m_WasHeld = false;
    m_PressedAt = Owner().Position();
    // A locked icon starts no timer, so it can be tapped for the refusal but not held.
    if (m_Interactable)
        CallLater(kHoldSeconds, &UI_Facility_Icon::HandleHold);
}

void UI_Facility_Icon::HandleHold() {
    // The finger is scrolling the list.
    if (Owner().Position() != m_PressedAt)
        return;
    m_WasHeld = true;
    m_FacItemBar->OnIconClicked();
}

void UI_Facility_Icon::HandleRelease() {
    // A release within half a second ends the timer before it fires. m_WasHeld stays set until the
    // next press, so a click that follows the release is still known as the end of a hold.
    CancelAllCalls();
    if (m_WasHeld)
        m_FacItemBar->OnIconReleased();
}

} // namespace plink
