/*
 * Checks picture mode by comparing what the screen showed with the JPEG that was saved. A test
 * captures the screen with something on it, takes a picture through the game's own button, decodes
 * the first file in the gallery and measures how far chosen areas differ. A small share means that
 * the area was kept, a large one that something was left out or added. The fixture also records
 * the achievement events, so that tests can tell what a picture or a share counted.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/kit/Kit.h"
#include "hud/HudTest.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/services/ShareSheet.h"
#include "platform/storage/Files.h"
#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/effects/FloatingTextPoolManager.h"
#include "services/screenshots/UI_ScreenshotCanvas.h"
#include "world/raids/AI_AirPirateAttack.h"
#include "world/raids/RareEventManager.h"
#include "world/raids/RareSpawnScript.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The share of the pixels in a part of the screen that clearly differ between two pictures.
double Difference(const Bitmap& a, const Bitmap& b, const Rect& area) {
    // Areas have y pointing up from the bottom of the screen, while bitmap rows run down from the
    // top, so y = 300 in a picture 960 high reads row 659. The area has to lie inside both
    // pictures, as nothing here clips it. An empty one gives 0/0, which is not a number and fails
    // a less-than and a greater-than check alike.
    int pixels = 0, different = 0;
    for (int y = int(area.min.y); y < int(area.max.y); ++y) {
        for (int x = int(area.min.x); x < int(area.max.x); ++x, ++pixels) {
            const Pixel p = a.At(x, a.height - 1 - y), q = b.At(x, b.height - 1 - y);
            // The margin absorbs small losses from JPEG. A difference of 30 in each channel adds
            // up to 90 and does not count, while 31 in each gives 93 and does.
            different += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 90;
        }
    }
    return double(different) / pixels;
}

class ScreenshotTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Only screenshot categories and the one daily quest are kept, so progress that other play
        // makes cannot upset the exact lists that the tests expect.
        GlobalEvents::OnAchievementProgress.Add(&m_Journal, [&](const std::string& category, int) {
            if (category.starts_with("SCREENSHOT"))
                m_Journal.entries.push_back(category);
        });
        GlobalEvents::OnDailyAchievementProgress.Add(&m_Journal, [&](const std::string& id) {
            if (id == "DAILYQUEST_002")
                m_Journal.entries.push_back(id);
        });
        // Each test starts with picture mode already open.
        Play("tap PictureMode\n wait 2");
    }

    static std::filesystem::path Gallery() { return Platform::GetDevice().PicturesFolder() / "GWCPlinkScreenshot"; }
    static SceneObject& Part(std::string_view name) { return *Hud().m_Screenshot->Owner().FindBelow(name); }
};

TEST_F(ScreenshotTest, SavesAJpegOfTheIslandWithTheLogoAndWithoutTheControls) {
    const Bitmap withControls = Renderer::CaptureScreen();
    const Rect logo = Part("Logo").GetWidget()->ScreenRect();
    const Rect button = Part("TakePicture").GetWidget()->ScreenRect();
    // The logo stays off from here on, so the saved picture can show it only if taking a picture
    // turns it on.
    Part("Logo").SetActive(false);
    const Bitmap withoutLogo = Renderer::CaptureScreen();

    Play("tap TakePicture\n see Preview\n see-no Back\n see-no Logo\n check-texts");
    EXPECT_THAT(m_Journal.Take(), ElementsAre("SCREENSHOT_CAPTURE", "DAILYQUEST_002"));
    // Takes the first entry that the folder gives, which is the right file only while the test has
    // saved a single picture.
    const std::filesystem::path file = *std::filesystem::directory_iterator(Gallery());
    // The simulated clock fixes everything but the seconds, which depend on how many frames the
    // setup took.
    EXPECT_THAT(file.filename().string(), testing::MatchesRegex("2026-03-02_12-00-[0-9]{2}_540X960\\.jpg"));
    const std::string bytes = ReadWholeFile(file).value();
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8\xFF"));

    const Bitmap saved = Bitmap::Decode(bytes);
    // Stops the test on a mismatch, because the comparisons below read both pictures at the same
    // positions.
    ASSERT_EQ(saved.pixels.size(), withControls.pixels.size());
    EXPECT_LT(Difference(saved, withControls, {{0, 300}, {540, 700}}), 0.05) << "the island";
    EXPECT_GT(Difference(saved, withoutLogo, logo), 0.3);
    EXPECT_GT(Difference(saved, withControls, button), 0.3);
    EXPECT_GT(Difference(saved, withControls, {{0, 890}, {540, 960}}), 0.7) << "the top bar";

    // Neither way out of the preview leaves it behind.
    Play("tap ClosePreview\n see Logo\n see Back\n tap TakePicture\n back\n wait 1\n see Mail");
    Play("tap PictureMode\n see-no Preview\n see TakePicture\n see Back");
}

// What the HUD draws over the island for a moment, a banner or a message, is neither in the picture nor over its
// preview, and it is back with the island.
TEST_F(ScreenshotTest, ThePictureAndItsPreviewLeaveOutBannersAndMessages) {
    Image& banner = kit::AddImage({*Hud().m_PopupCanvas, "Banner", At::Center(540, 300)}, "UI/UIAssets/Logo");
    Hud().AddErrorMessage("A message over the island", false);
    Play("wait 0.5\n see Banner\n see \"over the island\"");
    const Rect bannerRect = banner.ScreenRect();
    const Rect message = Hud().MessageRects().at(0);
    // With the logo off, it cannot hide any part of the banner or the message in the reference
    // picture.
    Part("Logo").SetActive(false);
    const Bitmap covered = Renderer::CaptureScreen();
    Part("Logo").SetActive(true);

    Play("tap TakePicture\n see Preview\n see-no Banner\n see-no \"over the island\"");
    const Bitmap saved = Bitmap::Decode(ReadWholeFile(*std::filesystem::directory_iterator(Gallery())).value());
    EXPECT_GT(Difference(saved, covered, bannerRect), 0.3) << "the banner";
    EXPECT_GT(Difference(saved, covered, message), 0.1) << "the message";
    Play("tap ClosePreview\n see Banner\n see \"over the island\"");
}

// Nor is what stands over the island in a raid: a ship's health, an amount that rises over the head, what flies over
// the island. The ship itself is in the picture, and the rest is back with the island.
TEST_F(ScreenshotTest, ThePictureAndItsPreviewLeaveOutTheLabelsOverTheIsland) {
    // The fixture left picture mode open, and the raid is to start from the HUD.
    Play("tap Back\n wait 1");
    RareEventManager& raids = *RareEventManager::Instance();
    // Minimum and maximum are both 1, so the raid has exactly one ship and the list below can be
    // read at 0.
    raids.m_PirateData = {{.m_MinimumSpawnCount = 1, .m_MaximumSpawnCount = 1}};
    Play("raids now\n tap-while Dialogue");
    ASSERT_TRUE(RunUntil([&] { return raids.GetRareEventState() == RareEventState::RARE_EVENT_STARTED; }));
    RareSpawnScript& ship = *raids.m_PiratesList.at(0);
    // The ship needs a known place, because its hull is compared between two captures taken at
    // different moments.
    ship.Owner().Get<AI_AirPirateAttack>()->m_AIState = AIState::Idle;
    ship.Owner().SetPosition({-3.0f, 3.0f, 0.0f});
    Play("tap PictureMode\n wait 1");

    // Held where it is, so that the picture can be laid over what showed before it.
    FloatingTextPoolManager::Instance()->SpawnFromPool(std::string("44"));
    const auto texts = Scenes::ActiveRoot().GetAllInChildren<FloatingTextFXScript>();
    // The amount just spawned is found as the first active text. The result is dereferenced
    // unchecked, once for the iterator and once for the pointer in it, so an active text has to
    // exist.
    FloatingTextFXScript& amount =
        **std::ranges::find_if(texts, [](const FloatingTextFXScript* text) { return text->Owner().IsActive(); });
    amount.m_FloatSpeed = 0.0f;
    amount.m_Lifetime = 1000.0f;
    Image& flying = kit::AddImage({*Hud().m_FXCanvas, "Flying", At::Center(300, 300)}, "UI/UIAssets/Logo");
    Play("wait 0.5\n see HealthBar\n see \"44\"\n see Flying");

    const Vec3 hull = Camera::Main()->WorldToScreenPoint(ship.Owner().Position());
    // The areas are measured while the overlays still show, since taking the picture hides them.
    // Each has its own least share of changed pixels: 0.5 asks that more than half of the health
    // bar's area differs.
    const struct {
        const char* name;
        Rect area;
        double least;
    } overlays[] = {
        {"the health bar", ship.m_HealthBar->ScreenRect(), 0.5},
        {"the amount", amount.ShownRect().value(), 0.3},
        {"what flies", flying.ScreenRect(), 0.3},
    };
    Part("Logo").SetActive(false);
    const Bitmap covered = Renderer::CaptureScreen();
    Part("Logo").SetActive(true);

    Play("tap TakePicture\n see Preview");
    const Bitmap saved = Bitmap::Decode(ReadWholeFile(*std::filesystem::directory_iterator(Gallery())).value());
    for (const auto& [name, area, least] : overlays)
        EXPECT_GT(Difference(saved, covered, area), least) << name;
    // A square of 24 pixels around the ship's position has to stay nearly the same. Without this
    // check, a picture that left out the ship along with its labels would pass.
    EXPECT_LT(Difference(saved, covered, {Vec2(hull) - 12.0f, Vec2(hull) + 12.0f}), 0.1) << "the ship";
    Play("see-no HealthBar\n see-no \"44\"\n see-no Flying");
    Play("tap ClosePreview\n see HealthBar\n see \"44\"\n see Flying");
}

TEST_F(ScreenshotTest, TimeOnTheShareSheetIsNoAbsenceAndTheShareCountsOnce) {
    const Handle<PlayerUIManager> hud = Hud();
    Play("tap TakePicture");
    // Throws away what taking the picture counted, so that only the share is left to check.
    m_Journal.Take();
    // The sheet stays open for 130 seconds, as long as the absence at the end of this test that
    // does reload the game. The handle to the HUD tells the two apart, as it turns false when a
    // reload destroys the HUD.
    Play("tap Share\n wait 130\n tap CloseSheet\n wait 1");
    ASSERT_TRUE(hud) << "the game was reloaded";
    // A short absence after the sheet has closed must not count the share a second time.
    Play("away 1");
    EXPECT_THAT(m_Journal.Take(), ElementsAre("SCREENSHOT_SHARE"));
    Play("away 130\n wait 1");
    EXPECT_FALSE(hud) << "the next absence was not counted";
}

TEST_F(ScreenshotTest, WithoutTheAppNothingIsShared) {
    Platform::Share().SetTargetsInstalled(false);
    Play("tap TakePicture");
    m_Journal.Take();
    // The short absence gives a share that was wrongly counted on return the chance to show up in
    // the journal.
    Play("tap Share\n see \"APP NOT FOUND\"\n tap OK\n away 1");
    EXPECT_THAT(m_Journal.Take(), IsEmpty());
}

TEST_F(ScreenshotTest, APictureThatCannotBeSavedCountsNothing) {
    std::filesystem::remove_all(Gallery());
    // A plain file under the folder's name keeps the game from writing a picture there.
    // ReplaceFile gives back something that is true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(ReplaceFile(Gallery(), "a file where the folder should be"));
    // The error is allowed beforehand, because EngineTest fails a test for any logged error left
    // at its end.
    Play("allow-error \"could not be saved\"\n tap TakePicture\n see \"could not be saved\"");
    Play("see-no Preview\n see TakePicture\n see Back");
    EXPECT_THAT(m_Journal.Take(), IsEmpty());
}

TEST_F(ScreenshotTest, OnATallScreenTheButtonAndTheLogoMoveUpOutOfTheRoundedCorners) {
    // The size changes while picture mode is open, so the layout has to follow a change and not
    // only be right on opening.
    Play("size 540x1080\n wait 1");
    EXPECT_EQ(Part("TakePicture").GetWidget()->AnchoredPosition(), Vec2(0.0f, 220.0f));
    EXPECT_EQ(Part("Logo").GetWidget()->AnchoredPosition(), Vec2(-150.0f, 220.0f));
    Play("tap TakePicture\n see Preview\n tap ClosePreview\n see TakePicture");
}

} // namespace
} // namespace plink
