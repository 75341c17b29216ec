/*
 * Opens, hides and closes panels on the UI_Panel stack and checks which remain, which are active
 * and what the journal noted. An opened panel brings a backdrop and sends a camera lock, and
 * closing it sends the release. Taking the journal empties it, so tests take it once before the
 * step whose notes they want to see alone.
 */
#include "hud/HudTest.h"

#include "engine/ui/kit/Kit.h"
#include "hud/panels/PanelBackKey.h"
#include "hud/panels/UI_Loading.h"
#include "presentation/camera/PlinkCameraManager.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stand-ins under two names that the game does not use.
constexpr PanelEnum kFirst = PanelEnum::UI_Cheat;
constexpr PanelEnum kSecond = PanelEnum::UI_ChangeNameTutorial;

class UI_PanelTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Both names get the same bare panel, so these tests depend on no real screen.
        for (const PanelEnum panel : {kFirst, kSecond})
            UI_Panel::Register(panel, [](SceneObject& root) { kit::AddPanel(root); });
        GlobalEvents::OnPopupClosed.Add(m_Journal.Note("closed"));
        GlobalEvents::OnLockCameraInput.Add(m_Journal.Note("lock"));
        GlobalEvents::OnReleaseLockCameraInput.Add(m_Journal.Note("release"));
    }

    // Returns a handle to the panel's object, which turns false once that object is destroyed.
    static Handle<SceneObject> Open(PanelEnum panel, PanelOperationEnum op = PanelOperationEnum::NONE) {
        return UI_Panel::Open<Widget>(panel, op)->Owner();
    }
};

TEST_F(UI_PanelTest, AHiddenPanelReturnsWithItsBackdropWhenTheOneAboveCloses) {
    const auto first = Open(kFirst);
    // Fetched while the first panel is the only one, so this is certainly its backdrop.
    const Handle<SceneObject> backdrop = Panels().GetFirstDarkenedObject();
    const auto second = Open(kSecond, PanelOperationEnum::HIDE_PREVIOUS);
    EXPECT_FALSE(first->IsActive() || backdrop->IsActive());
    // Two panels and their two backdrops make four.
    EXPECT_EQ(Panels().GetTotalPanel(), 4);

    Panels().OnCloseBtnClicked();
    // The closed panel is destroyed by the time these frames have run, and then its handle is
    // empty.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->IsActive() && backdrop->IsActive());
    // Two openings lock twice but one closing releases once, so the first panel's lock remains.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("lock", "lock", "closed", "release", "closed"));
}

TEST_F(UI_PanelTest, OpeningCanCloseThePreviousPanelOrAll) {
    Open(kFirst);
    // Two panels of the same name: closing the previous one must take the upper and leave the
    // lower. Its closed and release notes come before the new panel's lock.
    Open(kFirst);
    m_Journal.Take();
    Open(kSecond, PanelOperationEnum::DESTROY_PREVIOUS);
    EXPECT_THAT(Panels().PanelNames(), ElementsAre("UI_Cheat", "UI_ChangeNameTutorial"));
    EXPECT_THAT(m_Journal.Take(), ElementsAre("closed", "release", "lock"));

    Open(kFirst, PanelOperationEnum::DESTROY_ALL_PREVIOUS);
    EXPECT_THAT(Panels().PanelNames(), ElementsAre("UI_Cheat"));
    EXPECT_THAT(m_Journal.Take(), ElementsAre("closed", "release", "closed", "release", "lock"));
}

TEST_F(UI_PanelTest, AMissingTemplateLeavesNoBackdropNoLockAndNothingHidden) {
    const auto first = Open(kFirst);
    m_Journal.Take();
    EXPECT_FALSE(UI_Panel::Open<Widget>(PanelEnum::NONE, PanelOperationEnum::HIDE_PREVIOUS));
    EXPECT_TRUE(first->IsActive());
    // The panel and its own backdrop are the two children; a third would be a backdrop left over
    // from the failed opening.
    EXPECT_EQ(first->Parent()->ChildCount(), 2);
    EXPECT_THAT(m_Journal.Take(), IsEmpty());
}

TEST_F(UI_PanelTest, APanelThatIsClosingIsNotReused) {
    Handle<Widget> held;
    EXPECT_TRUE(UI_Panel::OpenOnce(held, kFirst));
    EXPECT_FALSE(UI_Panel::OpenOnce(held, kFirst));
    // No frame runs between this and the next call, so the handle may still point at the closing
    // panel. OpenOnce must open a new one all the same, and the handle must still hold after the
    // frames that follow.
    Panels().PopPanel();
    EXPECT_TRUE(UI_Panel::OpenOnce(held, kFirst));
    RunFrames();
    EXPECT_TRUE(held);
}

TEST_F(UI_PanelTest, TheBackKeyDoesWhatTheTopPanelSays) {
    const auto first = Open(kFirst);
    Button& close = *first->GetInChildren<Button>();
    close.OnClicked.Add(m_Journal.Note("own close"));
    // From here the back key clicks this button instead of closing the panel. The second panel
    // sets no such rule, so back simply closes it.
    PanelBackKey::Of(*first).Presses(close);
    Open(kSecond);
    Play("back\n expect panels UI_Cheat");
    m_Journal.Take();

    // Three presses leave one note: the first clicks the button, the second finds it not
    // interactable, and the third is ignored although the button works again.
    Play("back");
    close.SetInteractable(false);
    Play("back");
    close.SetInteractable(true);
    PanelBackKey::Of(*first).IsIgnored();
    Play("back\n expect panels UI_Cheat");
    EXPECT_THAT(m_Journal.Take(), ElementsAre("own close"));
}

TEST_F(UI_PanelTest, TheLoadingOverlayBlocksTapsDragsAndTheBackKeyWithoutBeingAPopup) {
    const float yaw = PlinkCameraManager::Instance()->m_RotationAngle;
    const Handle<UI_Loading> overlay = Panels().ShowLoadingScreen(true);
    EXPECT_FALSE(Panels().IsPopUpShowing());
    Play(R"(remember
            tap-at 0.5 0.5 3
            drag 0.3 0.5 0.7 0.5
            back
            see "LOADING"
            expect rudar before
            expect panels "")");
    EXPECT_EQ(PlinkCameraManager::Instance()->m_RotationAngle, yaw);

    Panels().HideLoadingScreen(overlay);
    // Hiding the same overlay twice must release the camera once, or the locks would no longer
    // balance.
    Panels().HideLoadingScreen(overlay);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("lock", "release"));
    Play("tap-at 0.5 0.5 3\n expect rudar > before");
}

} // namespace
} // namespace plink
