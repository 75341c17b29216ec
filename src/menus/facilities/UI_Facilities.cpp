/*
 * Runs the list of facility bars in the bottom menu. PopulateFacilities makes one bar for each
 * facility in the settings and notes those the HQ has yet to unlock; PopulateInViewList then
 * switches bars on and off by their place in the viewport as the list scrolls. Events that change
 * prices or income refresh the bars only while the tab is enabled, whereas HQ level, camera and
 * prestige data events are heard until it is destroyed. The list, the positions and the prestige
 * tap share one index, so the bars must stay in the settings' order.
 */
#include "menus/facilities/UI_Facilities.h"

#include "economy/facilities/FacilityData.h"
#include "foundation/GlobalEvents.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "hud/unlocks/UnlockFeedbackManager.h"
#include "menus/facilities/UI_Facilities_ItemBar.h"
#include "menus/prestige/UI_PrestigeFacilities.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundInterface.h"

#include <algorithm>

namespace plink {

using namespace menus;

UI_Facilities& UI_Facilities::Build(UI_BottomSlidingPanel& menu) {
    auto& tab = menu.m_FacilitiesTab->Add<UI_Facilities>();
    tab.m_BottomSlidingPanel = menu;
    // Each bar is built with a reference to this tab, so that its icon can pass a tap on to
    // SetFacility.
    tab.m_FacilityItemTemplate = {"FacilityBar",
                                  [&tab](SceneObject& root) { UI_Facilities_ItemBar::Build(root, tab); }};
    tab.m_SelectedFacIcon = kit::PictureOf(kit::Surface::Highlight);
    tab.m_VerticalOffset = kRowPitch;
    tab.m_ScrollRectComp = kit::AddScrollView({tab, "List"});
    tab.m_ScrollRectComp->OnScrolled.Add(&tab, &UI_Facilities::PopulateInViewList);
    return tab;
}

void UI_Facilities::RegisterPermanentEvents() {
    // Both OnStart and PopulateFacilities come here, in whichever order. The flag makes the second
    // call do nothing, so that no handler is added twice.
    if (std::exchange(m_IsRegistered, true))
        return;
    GlobalEvents::OnCameraReset.Add(this, &UI_Facilities::ResetFacilitySelection);
    GlobalEvents::OnHQLevelChanged.Add(this, &UI_Facilities::CheckIfAnyFacUnlocked);
    GlobalEvents::OnPrestigeDataSet.Add(this, &UI_Facilities::HandlePrestigeEvent);
}

void UI_Facilities::OnDestroy() {
    GlobalEvents::OnCameraReset.RemoveAll(this);
    GlobalEvents::OnHQLevelChanged.RemoveAll(this);
    GlobalEvents::OnPrestigeDataSet.RemoveAll(this);
}

void UI_Facilities::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnRudarChanged.Add(this, &UI_Facilities::UpdateUI);
    GlobalEvents::OnMultiplierChanged.Add(this, &UI_Facilities::UpdateUI);
    GlobalEvents::OnPrestigeAbilityUpgraded.Add(this, &UI_Facilities::UpdateUI);
    GlobalEvents::OnPrestigeFacilityPanelTap.Add(this, &UI_Facilities::HandlePrestigeFacilityPanelTap);
    // Prices and income may have changed while the handlers were off, so the texts are brought up
    // to date before the bars are laid out again.
    UpdateUI();
    ResetFacilityList();
}

void UI_Facilities::OnDisable() {
    GlobalEvents::OnRudarChanged.RemoveAll(this);
    GlobalEvents::OnMultiplierChanged.RemoveAll(this);
    GlobalEvents::OnPrestigeAbilityUpgraded.RemoveAll(this);
    GlobalEvents::OnPrestigeFacilityPanelTap.RemoveAll(this);
}

// --- The bars

void UI_Facilities::PopulateFacilities() {
    RegisterPermanentEvents();
    SceneObject& content = m_ScrollRectComp->m_Content->Owner();
    content.DestroyChildren();
    m_FullFacilityList.clear();
    m_FacUnlockLevels.clear();

    for (const FacilityData& facility : Settings().m_FacilitiesData) {
        // What the HQ has already unlocked gets no entry, so CheckIfAnyFacUnlocked does not
        // announce it. Several facilities may share a level, hence the multimap.
        if (Account().GetHQLevel() < facility.hqUnlockLevel)
            m_FacUnlockLevels.emplace(facility.hqUnlockLevel, facility.m_IconSprite);
        auto& bar = *Instantiate(m_FacilityItemTemplate, &content)->Get<UI_Facilities_ItemBar>();
        // The size of the list before the bar joins it is the bar's index: 0 for the first, 1 for
        // the second.
        bar.SetupData(facility, static_cast<int>(m_FullFacilityList.size()));
        m_FullFacilityList.emplace_back(bar);
    }
    // The bars go off first; the layout at the end of ResizeScrollRect switches on those in view,
    // or none if another tab is selected.
    TurnOffAllFacilities();
    ResizeScrollRect();
}

void UI_Facilities::UpdateUI() {
    for (const Handle<UI_Facilities_ItemBar>& bar : m_FullFacilityList)
        bar->UpdateUI();
}

// Goes over the whole list, bars out of view included. The price is that of as many levels as the
// buy multiplier sets. An empty list gives false.
bool UI_Facilities::CanAffordNextUpgrade() const {
    return std::ranges::any_of(m_FullFacilityList, [](const Handle<UI_Facilities_ItemBar>& bar) {
        return Account().GetHQLevel() >= bar->m_Template->hqUnlockLevel &&
               bar->GetCurrentUpgradeCost() < Account().GetRudar();
    });
}

SceneObject* UI_Facilities::GetFacilityUpgradeButton(int facilityIndex) const {
    if (facilityIndex < 0 || facilityIndex >= std::ssize(m_FullFacilityList))
        return nullptr;
    return &m_FullFacilityList[facilityIndex]->m_LevelUpButton->Owner();
}

// --- Scrolling

float UI_Facilities::BarY(int index) const {
    // The centre of a bar, measured from the top of the content with down as negative: at a pitch
    // of 190, bar 0 lies at -95 and bar 2 at -475.
    return -m_VerticalOffset * (static_cast<float>(index) + 0.5f);
}

void UI_Facilities::ResizeScrollRect() {
    m_ScrollRectComp->m_Content->SetHeight(m_VerticalOffset * static_cast<float>(m_FullFacilityList.size()));
    // Puts back the position that PopulateInViewList noted last, so that building the bars anew
    // keeps the player's place in the list.
    m_ScrollRectComp->SetVerticalPosition(m_LastScrollValue);
    ResetFacilityList();
}

void UI_Facilities::ResetFacilityList() {
    for (const Handle<UI_Facilities_ItemBar>& bar : m_FullFacilityList)
        bar->Owner().SetLocalPosition({0.0f, BarY(bar->GetSavedData()), 0.0f});
    PopulateInViewList();
}

// A bar that stays in view is left alone, so that a press on it lasts.
void UI_Facilities::PopulateInViewList() {
    // Noted before the check of the tab, so the value stays current even when the bars are left as
    // they are.
    m_LastScrollValue = m_ScrollRectComp->VerticalPosition();
    if (m_BottomSlidingPanel->m_SelectedIndex != UI_BottomSlidingPanel::kFacilitiesTab)
        return;
    const float contentOffset = m_ScrollRectComp->m_Content->AnchoredPosition().y;
    // Takes in one more bar beyond each edge.
    const float reach = kRowHeight / 2.0f + m_VerticalOffset;
    for (const Handle<UI_Facilities_ItemBar>& bar : m_FullFacilityList) {
        const float y = BarY(bar->GetSavedData());
        const bool inView = CheckIsItemVisible(y - reach, y + reach, contentOffset);
        if (inView && !bar->Owner().IsActiveSelf()) {
            bar->Owner().SetActive(true);
            bar->UpdateUI();
        } else if (!inView && !bar->IsPrestigePanelOpen()) {
            bar->Owner().SetActive(false);
        }
    }
}

bool UI_Facilities::CheckIsItemVisible(float itemBottom, float itemTop, float contentOffset) const {
    // The viewport reaches from 0 down to minus its height, and a bar counts if its lower edge is
    // below the top and its upper edge above the bottom. With a reach of 280, bar 0 at -95 has its
    // lower edge at -375; a content offset of 380 lifts that to 5, and the bar drops out.
    return itemBottom + contentOffset < 0.0f && itemTop + contentOffset > -m_ScrollRectComp->m_Viewport->Size().y;
}

void UI_Facilities::TurnOffAllFacilities() {
    for (const Handle<UI_Facilities_ItemBar>& bar : m_FullFacilityList) {
        if (!bar->IsPrestigePanelOpen())
            bar->Owner().SetActive(false);
    }
}

// --- Unlocks, the selection and the prestige ability

void UI_Facilities::CheckIfAnyFacUnlocked() {
    UnlockFeedbackManager& feedback = *UnlockFeedbackManager::Instance();
    // The first entry above the HQ's level, so all before it are unlocked. With entries at 3, 5, 5
    // and 8 and the HQ at 5, three icons are queued under a single message and 8 stays.
    const auto stillLocked = m_FacUnlockLevels.upper_bound(Account().GetHQLevel());
    int queued = 0;
    for (auto entry = m_FacUnlockLevels.begin(); entry != stillLocked; ++entry, ++queued)
        feedback.AddToFeedbackQueue(entry->second, feedback.m_FacilityTabButton,
                                    m_BottomSlidingPanel->m_SlidingButton->Owner());
    if (queued > 0) {
        feedback.SetQueuedItems(queued);
        ShowMessage(Localised("FEEDBACK_NEW_FACILITY"), false);
    }
    // Dropped once they are queued, or the next HQ level would announce them again.
    m_FacUnlockLevels.erase(m_FacUnlockLevels.begin(), stillLocked);
    feedback.CheckIfScreenCleared();
}

void UI_Facilities::SetFacility(const FacilityData& facility, Image& icon) {
    SoundInterface::Forward(&SoundMusicManager::PlayUICameraReset);
    // Has to be read before the reset, which clears m_FacTemplate. The comparison is by address,
    // so callers must pass the settings' own entry and not a copy.
    const bool wasSelected = m_FacTemplate == &facility;
    ResetFacilitySelection();
    if (wasSelected)
        return PlinkCameraManager::Instance()->ResetCamera();
    m_FacTemplate = &facility;
    m_FacIcon = icon;
    icon.SetOverridePicture(m_SelectedFacIcon);
    UI_Facilities_ItemBar::ZoomTo(facility);
}

void UI_Facilities::ResetFacilitySelection() {
    // A camera reset also leads here, and then there may be no marked icon. An empty override
    // gives the icon its own picture back.
    if (m_FacIcon)
        m_FacIcon->SetOverridePicture({});
    m_FacIcon = nullptr;
    m_FacTemplate = nullptr;
}

void UI_Facilities::HandlePrestigeFacilityPanelTap(int index) {
    // The index arrives with an event, so it is checked against the list before use. Without any
    // lifetime prestige currency the tap does nothing.
    if (Account().GetLifetimePrestigeCurrency() <= 0 || index < 0 || index >= std::ssize(m_FullFacilityList))
        return;
    const FacilityData& facility = *m_FullFacilityList[index]->m_Template;
    if (!facility.m_PrestigeData)
        return;
    if (auto* panel = UI_Panel::Open<UI_PrestigeFacilities>(PanelEnum::UI_PrestigeFacilities)) {
        UI_Panel::Instance()->PushPopupToTop();
        SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
        panel->SetupFacilityData(facility);
    }
}

} // namespace plink
