/*
 * Opens popups through the HUD and checks their crests, pictures, callbacks and closing order,
 * along with the floating messages and the stored problems that share the screen with them. Popups
 * stack, and the helpers look at the top one by taking the first backdrop and the sibling right
 * after it. Many tests put a popup named Below underneath, to see whether an action closes one
 * popup or the whole stack. Callbacks write to the journal, so their order against the closing can
 * be compared.
 */
#include "hud/HudTest.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/assets/Pictures.h"
#include "engine/ui/Inspection.h"
#include "foundation/text/Global_Localisation.h"
#include "platform/Platform.h"
#include "platform/storage/StorageProblems.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/ads/AdsType.h"

namespace plink {
namespace {

using testing::ElementsAre;

using UI_PopupTest = HudTest;

// The names of the shown headers of the top popup.
std::string ShownHeader() {
    std::string shown;
    const SceneObject& backdrop = *UI_Panel::Instance()->GetFirstDarkenedObject();
    // The panel is the sibling after its backdrop. Names are joined without a separator, so two
    // crests shown together match no expected name, and none gives an empty string.
    for (const SceneObject* part : backdrop.Parent()->Child(backdrop.SiblingIndex() + 1).Find("Frame")->Children())
        shown += part->IsActive() && part->Name().starts_with("Header_") ? part->Name() : "";
    return shown;
}

TEST_F(UI_PopupTest, ConfirmActsAfterClosingAndCancelBefore) {
    GlobalEvents::OnPopupClosed.Add(m_Journal.Note("closed"));
    // Three equal popups, one for each way of closing: Confirm, Cancel and the back key.
    for (int i = 0; i < 3; ++i)
        Hud().CreatePopup("Title", "Text", "Yes", "No", m_Journal.Note("confirm"), m_Journal.Note("cancel"));
    Play("tap Confirm");
    // Confirm runs its callback after the popup has closed. Cancel runs it before, and the back
    // key does the same as Cancel.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("closed", "closed", "confirm"));
    for (const char* cancel : {"tap Cancel", "back"}) {
        Play(cancel);
        EXPECT_THAT(m_Journal.Take(), ElementsAre("cancel", "closed", "closed"));
    }
    EXPECT_FALSE(Panels().IsPopUpShowing());
}

TEST_F(UI_PopupTest, APopupThatEitherButtonOpensStays) {
    // With Cancel this opens Next while First is still on the stack. Closing whatever is on top
    // would then remove Next and leave First.
    const Callback<> openNext{&m_Journal, [] { Hud().CreatePopupOneButton("Next", "", "Fine", nullptr, false); }};
    for (const std::string button : {"Confirm", "Cancel"}) {
        Hud().CreatePopup("First", "", "Yes", "No", openNext, openNext);
        Play("tap " + button + "\n see \"Next\"\n see-no \"First\"\n back\n expect panels \"\"");
    }
}

TEST_F(UI_PopupTest, TheHeaderFollowsTheTitleAndThePicture) {
    // The title is stronger than the picture: the same gem picture gives Header_InsufficientGems
    // under that title and Header_GemsWatchAds under "Free". A purchase title with the
    // welcome-back picture shows no crest.
    const struct {
        const char *picture, *title, *header;
    } cases[] = {{"UI_POPUP_WATCHVIDEO_GEMS", "INSUFFICIENT GEMS", "Header_InsufficientGems"},
                 {"UI_POPUP_WATCHVIDEO_GEMS", "Free", "Header_GemsWatchAds"},
                 {"UI_POPUP_PIRATESDEFEATED", "Won", "Header_PiratesGems"},
                 {"UI_POPUP_WELCOMEBACK", "RESET COOLDOWN", "Header_ResetCooldown"},
                 {"UI_POPUP_WELCOMEBACK", "CONFIRM PURCHASE", ""}};
    // The popups pile up over the loop, which does no harm because ShownHeader reads the top one.
    for (const auto& [picture, title, header] : cases) {
        Hud().CreatePopupWithIcon(std::string("UI/UIAssets/") + picture, title, "", "Yes", "No", nullptr, nullptr);
        EXPECT_EQ(ShownHeader(), header) << title;
    }
    // An empty picture leaves room for the purchase's own crest.
    Hud().CreatePopupWithIcon(Picture(), "CONFIRM PURCHASE", "", "Yes", "No", nullptr, nullptr);
    EXPECT_EQ(ShownHeader(), "Header_ConfirmPurchase");
    Hud().CreatePopupOneButton("Earn Gems!", "", "OK", nullptr, false);
    EXPECT_EQ(ShownHeader(), "Header_GemsWatchAds");
}

// The names of the shown parts of popups' frames: their ribbons, crests and pictures, from the bottom up.
std::vector<std::string> ShownPopupParts() {
    std::vector<std::string> parts;
    // An Icon counts only directly under a Body, which keeps icons elsewhere in the interface out
    // of the list.
    for (const VisibleWidget& widget : ListVisibleWidgets())
        if (const std::string& name = widget.object->Name();
            name == "Ribbon" || name == "Close" || name.starts_with("Header_") ||
            (name == "Icon" && widget.object->Parent()->Name() == "Body"))
            parts.push_back(name);
    return parts;
}

TEST_F(UI_PopupTest, APopupShowsItsPictureOnceAndOnlyTheTopOneShows) {
    Hud().CreatePopupWithIcon("UI/UIAssets/UI_POPUP_WATCHVIDEO_GEMS", "Earn Gems!", "", "Yes", "No", nullptr, nullptr);
    // No Icon here: the crest already stands for the picture, which would otherwise appear twice.
    EXPECT_THAT(ShownPopupParts(), ElementsAre("Header_GemsWatchAds", "Ribbon"));

    // An item that is being bought is the picture of its purchase, without the purchase's crest.
    Hud().CreatePopupWithIcon(Pictures::Find("UI/UIAssets/UI_ICON_GEMS"), "CONFIRM PURCHASE", "", "Yes", "No", nullptr,
                              nullptr);
    EXPECT_THAT(ShownPopupParts(), ElementsAre("Icon", "Ribbon"));
    // Nothing of the popup below shows, neither its crest nor its picture.
    Hud().CreatePopupWithIcon(Pictures::Find("UI/UIAssets/UI_POPUP_RESETCOOLDOWN"), "COOLDOWN RESET", "", "OK", "NO",
                              nullptr, nullptr);
    EXPECT_THAT(ShownPopupParts(), ElementsAre("Header_ResetCooldown", "Ribbon"));

    // Each closing must bring back the popup below with the same parts that it had before it was
    // covered.
    Play("tap Cancel");
    EXPECT_THAT(ShownPopupParts(), ElementsAre("Icon", "Ribbon"));
    Play("tap Cancel");
    EXPECT_THAT(ShownPopupParts(), ElementsAre("Header_GemsWatchAds", "Ribbon"));
}

TEST_F(UI_PopupTest, TheHeaderFollowsTheEnglishOfATranslatedTitle) {
    const auto title = [](const char* id) { return Global_Localisation::GetText(id); };
    for (const LanguageEnum language : {LanguageEnum::JA, LanguageEnum::ZH, LanguageEnum::ID}) {
        PlayerPreferenceInterface::Instance()->SetLanguagePref(language);
        // If the title were still English, the checks below would pass without testing any
        // translation.
        ASSERT_NE(title("POPUP_INSUFFICIENTGEMS_TITLE"), "INSUFFICIENT GEMS");
        Hud().CreatePopupWithIcon("UI/UIAssets/UI_POPUP_WATCHVIDEO_GEMS", title("POPUP_INSUFFICIENTGEMS_TITLE"), "",
                                  "Yes", "No", nullptr, nullptr);
        EXPECT_EQ(ShownHeader(), "Header_InsufficientGems") << int(language);
        // The purchase title takes no crest of its own when there is a picture, so the gem picture
        // decides.
        Hud().CreatePopupWithIcon("UI/UIAssets/UI_POPUP_WATCHVIDEO_GEMS", title("POPUP_CONFIRMPURCHASE_TITLE"), "",
                                  "Yes", "No", nullptr, nullptr);
        EXPECT_EQ(ShownHeader(), "Header_GemsWatchAds") << int(language);
        Hud().CreatePopupWithIcon("UI/UIAssets/UI_POPUP_WELCOMEBACK", title("POPUP_BOOST_COOLDOWN_TITLE"), "", "Yes",
                                  "No", nullptr, nullptr);
        EXPECT_EQ(ShownHeader(), "Header_ResetCooldown") << int(language);
        Hud().CreatePopup(title("POPUP_CONFIRMPURCHASE_TITLE"), "", "Yes", "No", nullptr, nullptr);
        EXPECT_EQ(ShownHeader(), "Header_ConfirmPurchase") << int(language);
        Hud().CreatePopupOneButton(title("POPUP_SHOP_NOGEMS_TITLE"), "", "OK", nullptr, false);
        EXPECT_EQ(ShownHeader(), "Header_GemsWatchAds") << int(language);
        // With one button the purchase title gives no crest, unlike the popup with two buttons
        // above.
        Hud().CreatePopupOneButton(title("POPUP_CONFIRMPURCHASE_TITLE"), "", "OK", nullptr, false);
        EXPECT_EQ(ShownHeader(), "") << int(language);
    }
}

TEST_F(UI_PopupTest, TheWelcomeBackPopupSetUpAgainActsOnceAndClosesOnlyItself) {
    Hud().CreatePopupOneButton("Below", "", "Fine", nullptr, false);
    Hud().CreateOfflineVaziGeneratedPopup("", "Hello", "", "Watch", "", m_Journal.Note("old"), nullptr, "1K");
    // Sets up the popup that is already open instead of stacking another. The new callback
    // replaces "old", so one tap leaves a single note, and closing takes this popup alone and
    // leaves Below.
    Hud().CreateOfflineVaziGeneratedPopupOneButton("", "Hello", "", "2K", "Claim", m_Journal.Note("claim"), false);
    Play("see \"2K\"\n tap \"Claim\"\n expect panels UI_Popup\n see \"Below\"");
    EXPECT_THAT(m_Journal.Take(), ElementsAre("claim"));
}

TEST_F(UI_PopupTest, TheBackKeyOnTheWelcomeBackPopupLetsTheNextAbsenceBeWelcomed) {
    Hud().ShowOfflineRudarEarned(60, PlinkNumber(1500));
    // Still false while the popup is open; closing it by the back key must set it just as a button
    // would.
    EXPECT_FALSE(RudarGenerationManager::Instance()->m_OfflineRudarConsumed);
    Play("back\n expect panels \"\"");
    EXPECT_TRUE(RudarGenerationManager::Instance()->m_OfflineRudarConsumed);
}

TEST_F(UI_PopupTest, TooFewGemsLeadToTheGemShop) {
    Hud().CreatePopupOneButton("Below", "", "Fine", nullptr, false);
    Hud().CreatePopupWithIcon(Pictures::Find("kit/icon_gem"), "Buy", "", "Yes", "No", nullptr, nullptr, true);
    // The first Confirm brings the warning in place of the purchase. Confirming that one clears
    // the whole stack, Below included, and opens the menu at the gem shop.
    Play("tap Confirm\n see \"INSUFFICIENT GEMS\"\n tap Confirm\n expect panels \"\"\n see GemShopPage");
    EXPECT_TRUE(Menu().m_IsPanelOpen);
}

TEST_F(UI_PopupTest, OnlyTheRaidAdvertisementPaysGemsAndBothEndsOfTheRangeOccur) {
    std::set<int> rewards;
    // The reward varies between rounds. If its nine values are equally likely, a hundred rounds
    // miss one of them with a chance of about 9 * (8/9)^100, less than one in ten thousand.
    for (int i = 0; i < 100; ++i) {
        const int before = Player().m_Gems;
        GlobalEvents::SendAdFinishedEvent(int(AdsType::RARE_SPAWN));
        rewards.insert(Player().m_Gems - before);
        // Closes what the reward opened, so that the last check sees popups of the other
        // advertisement alone.
        Panels().DestroyAllPanel();
    }
    // The set is sorted and free of duplicates, so this proves both ends of the range and that
    // nothing fell outside it.
    EXPECT_THAT(rewards, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
    GlobalEvents::SendAdFinishedEvent(int(AdsType::OFFLINE_RUDAR));
    EXPECT_FALSE(Panels().IsPopUpShowing());
}

TEST_F(UI_PopupTest, TheOldestOfSixMessagesFadesAtOnceAndTheRestAfterThreeSeconds) {
    for (int i = 1; i <= 6; ++i)
        Hud().AddErrorMessage("Message " + std::to_string(i), false);
    // The sixth message pushes out the first within a second. At 1 + 1.9 = 2.9 seconds the last is
    // still there, and at 3.9 it has gone.
    Play("wait 1\n see-no \"Message 1\"\n see \"Message 2\"\n wait 1.9\n see \"Message 6\"\n wait 1");
    EXPECT_EQ(Hud().m_ErrorParent->ChildCount(), 0);
    // A message added after the list has emptied must get its full time too.
    Hud().AddErrorMessage("Later", false);
    Play("wait 2\n see \"Later\"");
}

// A message would lie across a popup's title: while any popup is open the newest one floats below it, and the
// messages go back over the island once the last popup has gone.
TEST_F(UI_PopupTest, MessagesFloatBelowOpenPopupsAndComeBackAfterTheLast) {
    // The last child is the newest message.
    const auto messageRect = [] { return Hud().m_ErrorParent->Children().back()->GetWidget()->ScreenRect(); };
    const auto frameRect = [] {
        const SceneObject& backdrop = *UI_Panel::Instance()->GetFirstDarkenedObject();
        return backdrop.Parent()->Child(backdrop.SiblingIndex() + 1).Find("Frame")->GetWidget()->ScreenRect();
    };
    Hud().AddErrorMessage("Over the island", false);
    Play("wait 0.2");
    // Kept as the reference for where messages float when no popup is open.
    const Rect overIsland = messageRect();

    Hud().CreatePopup("First", "", "Yes", "No", nullptr, nullptr);
    Hud().CreatePopupOneButton("Second", "", "Fine", nullptr, false);
    Hud().AddErrorMessage("Below", false);
    Play("wait 0.2\n see \"Below\"\n see-no \"Over the island\"");
    EXPECT_FALSE(messageRect().Overlaps(frameRect()));
    EXPECT_FALSE(messageRect().Overlaps(overIsland));

    // Closes the upper popup only. With one still open, the next message must stay below.
    Play("tap OK");
    Hud().AddErrorMessage("Still below", false);
    Play("wait 0.2");
    EXPECT_FALSE(messageRect().Overlaps(frameRect()));

    Play("tap Confirm\n expect panels \"\"");
    Hud().AddErrorMessage("Back", false);
    Hud().AddErrorMessage("Over it", false);
    Play("wait 0.2\n see \"Back\"\n see \"Over it\"");
    // The first child is tested here, not the newest: with two messages added, the older one is
    // pushed from its place.
    EXPECT_TRUE(Hud().m_ErrorParent->Children().front()->GetWidget()->ScreenRect().Overlaps(overIsland));
}

// Not only popups: a message floats clear of the frame of every screen that the top bar opens, at every shape.
TEST_F(UI_PopupTest, MessagesFloatClearOfEveryOpenScreen) {
    const auto messageRect = [] { return Hud().m_ErrorParent->Children().back()->GetWidget()->ScreenRect(); };
    for (const char* size : {"768x1024", "720x1280", "720x1600"}) {
        for (const char* screen : {"Settings", "Achievements", "Inventory", "Mail"}) {
            Play(std::string("size ") + size + "\n tap " + screen + "\n wait 0.5");
            Hud().AddErrorMessage("Task completed!", false);
            Play("wait 0.2\n see \"Task completed!\"");
            const SceneObject& backdrop = *UI_Panel::Instance()->GetFirstDarkenedObject();
            const SceneObject& panel = backdrop.Parent()->Child(backdrop.SiblingIndex() + 1);
            EXPECT_FALSE(messageRect().Overlaps(panel.Find("Frame")->GetWidget()->ScreenRect())) << size << screen;
            // Four seconds outlast a message's three, so the next screen starts without an old
            // message.
            Play("unwind\n wait 4");
        }
    }
}

TEST_F(UI_PopupTest, StorageProblemsAreToldOneAtATime) {
    Play("allow-error \"troops\"");
    // Both problems are reported before any frame runs. The second must wait unseen until OK
    // closes the first, and then appear without a new report.
    Platform::Problems().ReportDamaged("troops", "garbled");
    Platform::Problems().ReportWriteFailed("troops", "no space", StorageFault::Full);
    Play(R"(wait 0.5
            see "DAMAGED SAVE"
            see-no "CANNOT SAVE"
            check-texts
            tap OK
            see "CANNOT SAVE"
            tap OK
            expect panels "")");
}

} // namespace
} // namespace plink
