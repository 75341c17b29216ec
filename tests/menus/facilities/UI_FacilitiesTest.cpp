/*
 * Drives the facilities tab: when its badge lights, which bars are switched on while scrolling,
 * how unlocks are announced, and how icons steer the camera. Facility gives access to the shared
 * settings rows by index, and tests change those rows before the tab is populated again.
 * IsCameraOn compares the camera's anchor with the inspect anchor of such a row.
 */
#include "menus/facilities/UI_Facilities.h"

#include "economy/facilities/FacilityData.h"
#include "engine/ui/ScrollView.h"
#include "foundation/settings/Global_GameSettings.h"
#include "hud/HudTest.h"
#include "menus/facilities/UI_Facilities_ItemBar.h"
#include "presentation/camera/PlinkCameraManager.h"

namespace plink {
namespace {

class UI_FacilitiesTest : public HudTest {
protected:
    static UI_Facilities& Tab() { return *Hud().m_UIFacilities; }
    static FacilityData& Facility(int index) { return Global_GameSettings::Instance()->m_FacilitiesData[index]; }
    static bool IsCameraOn(int index) {
        const Vec3 anchor = PlinkCameraManager::Instance()->m_CurrentCameraAnchor;
        // The tolerance of 0.1 accepts a glide that has all but arrived.
        return glm::distance(anchor, Facility(index).m_InspectCameraAnchor) < 0.1f;
    }
    void OpenTab() { Play("tap MenuArrow\n wait 0.5\n tap TabFacilities"); }
};

TEST_F(UI_FacilitiesTest, TheBadgeNeedsMoreThanThePriceAndTheUnlockLevel) {
    Play("give rudar 1E+6");
    // The money is there but the HQ level is not, so the badge stays off until level 25 is given.
    EXPECT_FALSE(Tab().CanAffordNextUpgrade());
    Play("give hq 25");
    EXPECT_TRUE(Tab().CanAffordNextUpgrade());

    // This is exactly the price of one upgrade from level 0. The badge wants more than that, yet
    // the purchase below still goes through.
    UserAccountManager::Instance()->SetRudar(Facility(0).GetUpgradeCost(0, 1));
    EXPECT_FALSE(Tab().CanAffordNextUpgrade());
    OpenTab();
    Play("tap PLK_FAC_CAVE_Bar/Buy\n wait 1\n expect facility_levels 1");
}

TEST_F(UI_FacilitiesTest, WhereverTheListJumpsTheBarsInViewAreOnAndMostOthersOff) {
    OpenTab();
    ScrollView& list = *Tab().Owner().GetInChildren<ScrollView>();
    // The jumps go both down and up the list, and the bars get a single frame to catch up after
    // each.
    for (const float position : {0.0f, 0.63f, 1.0f, 0.2f}) {
        list.SetVerticalPosition(position);
        RunFrames(1);
        const Rect view = list.m_Viewport->ScreenRect();
        int switchedOn = 0;
        for (const UI_Facilities_ItemBar* bar : Tab().Owner().GetAllInChildren<UI_Facilities_ItemBar>()) {
            const Rect rect = bar->Owner().GetWidget()->ScreenRect();
            // A bar counts as in view when it overlaps the viewport vertically by any amount.
            // Merely touching an edge does not count.
            const bool inView = rect.min.y < view.max.y && rect.max.y > view.min.y;
            EXPECT_TRUE(bar->Owner().IsActive() || !inView) << bar->Owner().Name() << " at " << position;
            switchedOn += bar->Owner().IsActive();
        }
        EXPECT_LE(switchedOn, 7);
    }
}

TEST_F(UI_FacilitiesTest, FacilitiesThatShareAnUnlockLevelAreEachAnnouncedOnce) {
    Facility(1).hqUnlockLevel = Facility(0).hqUnlockLevel;
    // Populating repeatedly must not add bars, so there are still 25.
    Tab().PopulateFacilities();
    Tab().PopulateFacilities();
    RunFrames(1);
    EXPECT_THAT(Tab().Owner().GetAllInChildren<UI_Facilities_ItemBar>(), testing::SizeIs(25));

    UserAccountManager::Instance()->SetHQLevel(Facility(0).hqUnlockLevel);
    GlobalEvents::SendHQLevelChangedEvent();
    Play("see \"New facility unlocked!\"\n wait 10");
    // The level has not changed since the first event, so nothing may be announced again once the
    // first message has gone.
    GlobalEvents::SendHQLevelChangedEvent();
    Play("see-no \"New facility unlocked!\"");
}

TEST_F(UI_FacilitiesTest, AnIconSelectsItsFacilityUntilTappedAgainAndShowsItWhileHeld) {
    Play("give hq 40");
    OpenTab();
    Play("tap PLK_FAC_POWERSTATION_Bar/IconWell\n wait 1");
    EXPECT_FALSE(IsCameraOn(2));
    Play("tap PLK_FAC_CAVE_Bar/IconWell\n wait 1");
    EXPECT_TRUE(IsCameraOn(0));
    Play("tap PLK_FAC_CAVE_Bar/IconWell\n wait 2");
    EXPECT_FALSE(IsCameraOn(0));

    // The hold moves the camera only for a while and the position afterwards no longer shows it,
    // so the mode change is noted as it happens.
    GlobalEvents::OnCameraModeChanged.Add(m_Journal.Note("glide"));
    Play("hold PLK_FAC_GOLDMINE_Bar/IconWell 2\n wait 2");
    EXPECT_THAT(m_Journal.Take(), testing::Contains("glide"));
    EXPECT_FALSE(IsCameraOn(1));
    Play("tap PLK_FAC_GOLDMINE_Bar/Name\n wait 1");
    EXPECT_TRUE(IsCameraOn(1));
}

} // namespace
} // namespace plink
