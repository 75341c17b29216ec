/*
 * Lays out the inbox screen and the bar for one mail. Each Build adds its component to the root,
 * creates the widgets under it and stores handles to those that change later. Texts and click
 * handlers are not set here: a bar gets its texts in its Init and its click handler when it is
 * enabled. The bar's builder goes into the screen's template, so bars can be made one by one once
 * the mails are known.
 */
#include "screens/mail/UI_Mail.h"

#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_Button.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "screens/mail/UI_Mail_ItemBar.h"

namespace plink {

using namespace kit;

namespace {

constexpr float kRewardSize = 160.0f;

// For text that has to appear as it stands, such as the sender and message that a mail brings. The
// label is made literal before the wrapper is put on it, so no text is set while it is still an
// ordinary label.
UI_TextmeshWithUnderlay& AddLiteral(const Spot& spot, const TextStyle& role) {
    Text& label = AddLabel(spot, role);
    label.SetLiteral(true);
    return UI_TextmeshWithUnderlay::On(label);
}

} // namespace

void UI_Mail::Build(SceneObject& root) {
    auto& screen = root.Add<UI_Mail>();
    const auto panel = AddPanel<UI_Button>(root, kTallPanel);
    screen.m_TextTitle = UI_TextmeshWithUnderlay::On(panel.title);
    screen.m_CloseBtn = panel.close;

    Widget& inbox = AddGroup({panel.body, "Inbox"});
    screen.m_ScrollRect = AddScrollList({inbox, "Mails"});
    screen.m_MailItemTemplate = {"MailBar", UI_Mail_ItemBar::Build};
    // A child of the list's content and not of the inbox, so it scrolls along with the bars. It
    // starts hidden, as no mails are there to be counted yet.
    screen.m_MoreText = AddLiteral({*screen.m_ScrollRect->m_Content, "More", At::Top(kFit)}, kCaption);
    screen.m_MoreText->Owner().SetActive(false);

    // In the same group as the list, not inside it, so the message does not depend on the list
    // having any content.
    Widget& status = AddColumn({inbox, "Status"}, kWideGap, Align::Center);
    screen.m_Status = status.Owner();
    screen.m_StatusIcon = AddIcon({status, "Icon", At::Center(280, 280)});
    screen.m_TextLoading = AddLiteral({status, "Text", At::Top(kFit)}, kHeading.Colored(kSoftInk));

    screen.m_ClaimAllBtn =
        AddButton<UI_Button>({panel.body, "CollectAll", At::Center(480, kButtonHeight)}, ButtonColor::Green);
}

// As tall as its message needs.
void UI_Mail_ItemBar::Build(SceneObject& root) {
    auto& bar = root.Add<UI_Mail_ItemBar>();
    Image& row = AddListRow(Spot::On(root, At::Top(kFit)));

    Image& well = AddCard({row, "Reward", At::Center(kRewardSize, kRewardSize)}, Surface::Well);
    // The gift is a fallback: Init replaces it only when the reward has a picture of its own.
    bar.m_Icon = AddIcon({well, "Icon", At::Fill().Inset(kGap, kSmallGap, kGap, kWideGap)}, "UI/UIAssets/HUD/Gift");
    // The negative inset makes this strip wider than the well, which leaves a long amount more
    // room, as OneLine keeps it from wrapping.
    bar.m_TextAmount = AddLiteral({well, "Amount", At::Bottom(48).Inset(-kGap, 0)}, kOverIsland.Sized(36).OneLine());

    Widget& texts = AddColumn({row, "Texts", At::Middle(kFit)}, kSmallGap);
    bar.m_TextSender = AddLiteral({texts, "Sender", At::Top(kFit)}, kHeading.Sized(34).Left());
    bar.m_TextMessage = AddLiteral({texts, "Message", At::Top(kFit)}, kBody.Sized(32).Left());
    Widget& expiry = AddRow({texts, "Expiry", At::Top(40)}, kSmallGap);
    AddIcon({expiry, "Icon", At::Left(36)}, "UI/UIAssets/HUD/Hourglass");
    bar.m_TextTimeLeft = AddLiteral({expiry, "TimeLeft"}, kCaption.Left().OneLine());

    bar.m_CollectButton = AddButton<UI_Button>({row, "Collect", At::Center(232, kButtonHeight)}, ButtonColor::Gold);
}

} // namespace plink
