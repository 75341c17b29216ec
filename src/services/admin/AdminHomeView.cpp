#include "services/admin/AdminHome.h"

#include "engine/ui/kit/Kit.h"
#include "platform/Platform.h"

namespace plink {

using namespace kit;

namespace {

Widget& AddSection(Widget& body, const char* name, std::string_view heading, std::string_view explanation) {
    Image& card = AddCard({body, name, At::Top(kFit)});
    card.SetLayout(Layout::Column(kSmallGap).Padded({kWideGap, kGap, kWideGap, kWideGap}));
    AddLabel({card, "Heading", At::Top(kFit)}, kHeading.Left(), heading);
    AddLabel({card, "Explanation", At::Top(kFit)}, kCaption.Left(), explanation);
    return card;
}

Widget& AddButtonRow(Widget& section) {
    return AddRow({section, "Buttons", At::Top(kTouchSize)});
}

} // namespace

void AdminHome::Build(SceneObject& root) {
    auto& home = root.Add<AdminHome>();
    const auto panel = AddPanel(root, At::Center(1016, kFit), "Admin Console");
    panel.close.Owner().SetActive(false);

    Widget& mail = AddSection(panel.body, "Mail", "Reward mail", "Sends a reward to one player's inbox.");
    home.defaultUserId = AddInputField({mail, "UserId", At::Top(kTouchSize)}, "User id");
    Widget& mailButtons = AddButtonRow(mail);
    home.sendMailBtn = AddButton({mailButtons, "ComposeMail"}, ButtonColor::Green, "Send Mail", "UI/UIAssets/HUD/Mail");
    AddButton({mailButtons, "MassMail"}, ButtonColor::Wood, "Send Mass Mail").SetInteractable(false);

    Widget& ids = AddSection(panel.body, "UserIds", "User ids", "Lists every player into files of up to 1000 ids.");
    Widget& idButtons = AddButtonRow(ids);
    home.getUserIdDevBtn = AddButton({idButtons, "ListDev"}, ButtonColor::Blue, "List DEV");
    home.getUserIdLiveBtn = AddButton({idButtons, "ListLive"}, ButtonColor::Red, "List LIVE");
    home.m_ListingStatus = AddLabel({ids, "Status", At::Top(48)}, kBody, "Nothing listed in this run");

    Widget& data = AddSection(panel.body, "UserData", "User data", "Downloads the user files of one of those lists.");
    Widget& dataButtons = AddButtonRow(data);
    home.getDataDevBtn = AddButton({dataButtons, "DownloadDev"}, ButtonColor::Blue, "Download DEV");
    home.getDataLiveBtn = AddButton({dataButtons, "DownloadLive"}, ButtonColor::Red, "Download LIVE");

    const Deployment& settings = Platform::Settings();
    const std::string cloud = settings.UsesEmbeddedCloud() ? "Embedded cloud" : "Network cloud";
    AddLabel({panel.body, "Place", At::Top(kFit)}, kCaption, cloud + ". Files go to " + settings.dataFolder.string())
        .SetLiteral(true);
}

} // namespace plink
