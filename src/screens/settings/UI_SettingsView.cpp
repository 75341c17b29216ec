/*
 * Builds the widgets of the settings screen and ties its controls to the handlers of UI_Settings.
 * Build adds the component, opens a dialog and lets five builders append their sections to one
 * column, so the order of those calls is the order of the sections. Widgets that change later are
 * kept in member handles. OnEnable and Initialise use these without checking them, so they can do
 * their work only after Build has finished.
 */
#include "screens/settings/UI_Settings.h"

#include "hud/widgets/AddText.h"
#include "platform/Platform.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;
using namespace screens;

namespace {

constexpr float kRowHeight = 112.0f;
constexpr float kIconSize = 72.0f;
constexpr TextStyle kLink = kCaption.Sized(32).Colored(kLinkInk);

// A card that begins with an icon and a label.
Image& AddLabelledRow(const Spot& spot, std::string_view icon, std::string_view textId) {
    Image& card = AddListRow(spot);
    AddIcon({card, "Icon", At::Left(kIconSize)}, HudPicture(icon));
    AddLabel({card, "Label"}, kBody.Left(), Localised(textId));
    return card;
}

// The callback is taken by value and moved into the button, so callers can write the object and
// its method in place.
UI_Button& AddAction(const Spot& spot, std::string_view textId, std::string_view icon, Callback<> action) {
    auto& button = AddButton<UI_Button>(spot, ButtonColor::Blue, Localised(textId), HudPicture(icon));
    button.Label()->SetFontSize(36);
    button.OnClick(std::move(action));
    return button;
}

} // namespace

void UI_Settings::Build(SceneObject& root) {
    auto& settings = root.Add<UI_Settings>();
    Widget& body = AddDialog(settings, "MENU_SETTINGS_TITLE").body;
    body.SetLayout(Layout::Column(kGap));
    settings.BuildPreferences(body);
    settings.BuildAccount(body);
    settings.BuildLinks(body);
    settings.BuildDevelopmentButtons(body);
    settings.BuildFooter(body);
}

void UI_Settings::BuildPreferences(Widget& body) {
    Widget& switches = AddRow({body, "Switches", At::Top(kRowHeight)});
    // The name serves twice, as the name of the card's object and as the name of its icon picture,
    // so changing it changes both. The returned tick is what the screen later shows, hides and
    // reads as the state of the switch.
    const auto addSwitch = [&](const char* name, const char* textId, void (UI_Settings::*flip)(SceneObject&)) {
        Image& card = AddLabelledRow({switches, name}, name, textId);
        const Image& box = AddImage({card, "Box", At::Center(kIconSize, kIconSize)}, "kit/field");
        SceneObject& tick = AddIcon({box, "Tick", At::Fill().Moved(6, 6)}, kCheckIcon).Owner();
        AddPopIn(tick);
        // The method pointer is copied because it is a parameter that ends with this call. The
        // tick is captured by reference, which stays valid after the return because it refers to
        // the scene object and not to a local one.
        MakePressable<UI_Button>(card).OnClick({this, [this, flip, &tick] { (this->*flip)(tick); }});
        return &tick;
    };
    // No starting state is chosen here; OnEnable sets both ticks from the preferences.
    m_SoundTick = addSwitch("Sound", "MENU_SETTINGS_LABEL_SOUND", &UI_Settings::OnSoundButtonClicked);
    m_MusicTick = addSwitch("Music", "MENU_SETTINGS_LABEL_MUSIC", &UI_Settings::OnMusicButtonClicked);

    Image& language = AddLabelledRow({body, "LanguageRow", At::Top(136)}, "Language", "MENU_SETTINGS_LABEL_LANGUAGE");
    AddButton<UI_Button>({language, "Language", At::Center(384, kTouchSize)}, ButtonColor::Blue,
                         Localised("MENU_SETTINGS_BUTTON_LANGUAGE"))
        .OnClick({this, &UI_Settings::OnLangButtonClicked});
}

void UI_Settings::BuildAccount(Widget& body) {
    Widget& row = AddRow({body, "Account", At::Top(kRowHeight)});
    // LocalizeText replaces this text with the level requirement while the name cannot be changed
    // yet.
    m_NameChangeButton = AddAction({row, "ChangeName"}, "MENU_SETTINGS_BUTTON_NAMECHANGE", "Rename",
                                   {this, &UI_Settings::OnChangeNameButtonClicked});
    // A child of the button, so it moves with it. LocalizeText switches it on or off.
    m_NameChangeLock =
        AddIcon({*m_NameChangeButton, "Lock", At::TopLeft(56, 56).Moved(-16, 12)}, HudPicture("Lock")).Owner();
    // Shares its place in the row with the profile card below: ShowProfile activates one of the
    // two and deactivates the other.
    m_FacebookButton = AddAction({row, "Connect"}, "MENU_SETTINGS_BUTTON_FACEBOOK", "Account",
                                 {this, &UI_Settings::OnFacebookButtonClicked});

    // The profile only shows who is signed in, so it is a card and does not dim.
    Image& profile = AddListRow({row, "Profile"}, Surface::Highlight);
    profile.SetClipsChildren(true);
    Image& portrait = AddIcon({profile, "Portrait", At::Left(kIconSize)}, HudPicture("Account"));
    Text& name = AddLabel({profile, "Name"}, kBody.Left(), Localised("MENU_SETTINGS_BUTTON_FACEBOOK"));
    // The label starts with a game text but later receives the name of the signed-in profile,
    // which is not one, so it is marked literal.
    name.SetLiteral(true);
    m_FacebookLoggedInButton = profile.Owner().Add<UI_Button>();
    // FBLoggedIn reaches the portrait and the name through the button's iconImage and text, so
    // both have to be handed over here.
    m_FacebookLoggedInButton->SetParts(&profile, &portrait, &name);
    m_FacebookLoggedInButton->m_Transition = Transition::None;
    m_FacebookLoggedInButton->SetInteractable(false);
    // Shown only while online with the account still unchecked; UpdateSocialButtons decides.
    m_LoadingText = AddText({body, "Checking", At::Top(kFit)}, kCaption, Localised("SETTINGS_LOADING_TEXT"));

    Image& cloud = AddCard({body, "CloudSave", At::Top(kFit)}, Surface::Well);
    // The left padding makes room for the icon: its 72 units and a wide gap on either side. The
    // icon floats, so the column does not stack it with the two texts, and its offset of one wide
    // gap puts it in the middle of that room.
    cloud.SetLayout(Layout::Column(kSmallGap).Padded({kIconSize + 2 * kWideGap, kWideGap, kWideGap, kWideGap}));
    AddIcon({cloud, "Icon", At::MiddleLeft(kIconSize, kIconSize).Moved(kWideGap, 0).Floating()}, HudPicture("Cloud"));
    m_LastCloudSaveText = AddText({cloud, "Time", At::Top(kFit)}, kBody.Sized(32).Left());
    m_LastCloudSaveDetailsText = AddText({cloud, "Details", At::Top(kFit)}, kCaption.Left());
}

void UI_Settings::BuildLinks(Widget& body) {
    AddAction({body, "PatchNotes", At::Top(kRowHeight)}, "MENU_SETTINGS_VIEWPATCHNOTES", "News",
              {this, &UI_Settings::OnViewPatchNotesButtonClicked});

    Image& follow = AddLabelledRow({body, "Follow", At::Top(136)}, "Friends", "MENU_SETTINGS_BUTTON_FOLLOW");
    AddButton<UI_Button>({follow, "SocialPage", At::Center(384, kTouchSize)}, ButtonColor::Blue,
                         Localised("MENU_SETTINGS_BUTTON_FBGAME"))
        .OnClick({this, &UI_Settings::OnFollowUsOnFacebook});
    // The row is built and wired in any case and only hidden when there is no address, so a press
    // cannot ask for an empty one.
    follow.Owner().SetActive(!Platform::Settings().web.socialPage.empty());

    // A link that is not shown still exists with its handler attached; the last argument alone
    // decides whether the player sees it.
    const auto addLink = [&](const char* name, const char* textId, void (UI_Settings::*open)(), bool isShown) {
        auto& link = MakePressable<UI_Button>(AddLabel({body, name, At::Top(56)}, kLink, Localised(textId)));
        link.OnClick({this, open});
        link.SetActive(isShown);
    };
    // Whether there is an address is tested once, while building. The handler asks for the address
    // itself again when pressed.
    addLink("Privacy", "POPUP_TERMSANDCONDITIONS_LINK", &UI_Settings::OnPrivacyButtonClicked,
            !PrivacyPolicyAddress().empty());
    // This edition offers neither.
    addLink("TermsOfUse", "POPUP_TIDEMARK_TERMSOFUSE_LINK", &UI_Settings::OnTermsOfUseButtonClicked, false);
    addLink("Support", "MENU_TIDEMARK_SETTINGS_BUTTON_CUSTOMERSUPPORT", &UI_Settings::OnCustomerSupportButtonClicked,
            false);
}

void UI_Settings::BuildDevelopmentButtons(Widget& body) {
    Widget& row = AddRow({body, "Development", At::Top(kTouchSize)});
    // Keeping the whole row lets Initialise show or hide the three buttons in one step. Their
    // handlers test the environment again for themselves.
    m_DevelopmentButtons = row.Owner();
    AddButton<UI_Button>({row, "Cheat"}, ButtonColor::Wood, Localised("MENU_SETTINGS_BUTTON_GOOGLE"), kGemIcon)
        .OnClick({this, &UI_Settings::OnGoogleButtonClicked});
    AddIconButton<UI_Button>({row, "Reload"}, ButtonColor::Wood, HudPicture("Rotate"))
        .OnClick({this, &UI_Settings::OnReloadButtonClicked});
    AddIconButton<UI_Button>({row, "ShareLink"}, ButtonColor::Wood, HudPicture("Share"))
        .OnClick({this, &UI_Settings::OnShareLinkButtonClicked});
}

void UI_Settings::BuildFooter(Widget& body) {
    Widget& row = AddRow({body, "Footer", At::Top(40)});
    m_UserIdText = AddText({row, "UserId"}, kCaption.Left().OneLine());
    // The user id is data and not a game text, so the text that draws it is marked literal.
    m_UserIdText->m_DefaultText->SetLiteral(true);
    // Left without text here. LocalizeText fills and shows it in the development environment and
    // hides it in others.
    m_EnvironmentText = AddText({row, "Environment", At::Left(kFit)}, kCaption.Colored(kBadInk).OneLine());
    m_VersionText = AddText({row, "Version", At::Left(kFit)}, kCaption.OneLine());
}

} // namespace plink
