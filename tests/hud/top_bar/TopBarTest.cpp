/*
 * Plays taps, back presses and waits against the top bar, the camera modes and the HQ progress
 * bar, then reads the camera, menu and bar objects directly. Settings or player fields that a test
 * depends on are written before the script that uses them.
 */
#include "hud/HudTest.h"

#include "foundation/settings/Global_GameSettings.h"
#include "hud/top_bar/UI_ProgressBar.h"
#include "hud/widgets/UI_Button.h"
#include "presentation/camera/PlinkCameraManager.h"

namespace plink {
namespace {

using TopBarTest = HudTest;
using CameraMode = PlinkCameraManager::CameraMode;

TEST_F(TopBarTest, TheNameIsNeverReadAsMarkup) {
    UserAccountManager::Instance()->UpdateUserName("<color=red>Bo");
    Play("see \"<color=red>Bo\"");
}

TEST_F(TopBarTest, TheSeasonalCounterShowsOnlyInASeason) {
    Play(R"(see-no SeasonalCurrency
            set season CHRISTMAS
            skip-tutorial
            give seasonal 4321
            see "4321")");
}

TEST_F(TopBarTest, BackFirstOnlyStopsFollowingWhenTheSettingsSaySo) {
    // With this setting off, the first back only ends the following and stays in PICTURE. The
    // second returns to STATIC and hides the Back button.
    Global_GameSettings::Instance()->m_CameraModeBackButtonExitsImmediatelyAlways = false;
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    Play("tap PictureMode");
    camera.FollowTarget(NewObject(), 0.3f, false);
    Play("wait 1\n back\n wait 1\n see Back");
    EXPECT_EQ(camera.m_CameraMode, CameraMode::PICTURE);
    Play("back\n see-no Back");
    EXPECT_EQ(camera.m_CameraMode, CameraMode::STATIC);
}

TEST_F(TopBarTest, TheBackKeyDuringAGlideInEditModeDoesNotPutTheMenuOutOfStep) {
    Play("tap EditMode");
    PlinkCameraManager::Instance()->ZoomToNewLocation({2.0f, 0.0f, 0.0f}, CameraMode::EDIT);
    // The first back arrives while the camera is still gliding. After the second, the EditMode
    // button must be visible again and the menu's open flag must be false.
    Play("back\n wait 1\n back\n see EditMode");
    EXPECT_FALSE(Menu().m_IsPanelOpen);
}

TEST_F(TopBarTest, TheProgressBarFollowsTheRudarAndFadesWhenTheTappingStops) {
    UI_ProgressBar& bar = *UI_ProgressBar::Instance();
    Play("see-no HQProgressBar\n tap-at 0.5 0.5\n wait 0.3\n see \"10/50\"");
    // One tap gives 10 of 50, which is a fill of 0.2. The upgrade button stays darkened until the
    // price is reached.
    EXPECT_NEAR(bar.m_ProgressBarFront->FillAmount(), 0.2f, 0.01f);
    EXPECT_EQ(bar.m_UpgradeButton->backingImage->GetColor(), Global_GameSettings::Instance()->m_DarkenedButtonColor);
    // Four more taps of 10 bring the count to 50.
    Play("tap-at 0.5 0.5 4\n wait 1.8\n see \"50/50\"");
    EXPECT_EQ(bar.m_UpgradeButton->backingImage->GetColor(), kWhite);
    Play("wait 0.5\n see-no HQProgressBar");

    // Once the fade-out is forced, a further tap must not bring the bar back.
    bar.ForceFadeOutProgressBar(true);
    Play("tap-at 0.5 0.5\n wait 0.3\n see-no HQProgressBar");
}

TEST_F(TopBarTest, TheProgressBarMakesRoomForTheBoostsFromLevelFifty) {
    UI_ProgressBar& bar = *UI_ProgressBar::Instance();
    Player().m_Level = 49;
    // The offset at level 49 is kept for comparison, because the boosts need room only from 50.
    const float before = bar.GetRelevantOffset();
    Player().m_Level = 50;
    Play("tap-at 0.5 0.5\n wait 0.3");
    EXPECT_GT(bar.GetRelevantOffset(), before);
    EXPECT_GE(bar.m_ProgressBarParentTransform->ScreenRect().min.y, Hud().m_BoostButtons->ScreenRect().max.y);
}

} // namespace
} // namespace plink
