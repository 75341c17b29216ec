/*
 * Checks a name while it is typed and hands the confirmed one to the account. Initialise prepares
 * the popup for a first name or a rename and must run after Build. From then on a change of the
 * text goes through CheckNameValidity, which sets m_IsNameValid and the look of the confirm
 * button, and OnConfirmButtonClicked stores the name only while that flag is true.
 */
#include "screens/account/UI_Register.h"

#include "engine/assets/Pictures.h"
#include "engine/core/Random.h"
#include "foundation/Logging.h"
#include "hud/panels/PanelBackKey.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;
using namespace screens;

namespace {

constexpr int kNameLength = 15;
constexpr int kKoreanNameLength = 11;
constexpr int kProposedNumbers = 999;

// The space bar of a Japanese or Chinese keyboard types a wide space.
std::string Trimmed(std::string_view name) {
    std::string spaced(name);
    // Each special space is replaced by as many blanks as it has bytes, so positions in the copy
    // match those in the name. For a wide space followed by "Bo", three blanks stand for its three
    // bytes in UTF-8, and the result is cut from the name at offset 3 with length 2.
    for (const std::string_view space : {"\u3000", "\u00A0"})
        spaced = Strings::ReplaceAll(spaced, space, std::string(space.size(), ' '));
    const std::string_view kept = Strings::Trim(spaced);
    return std::string(name.substr(kept.data() - spaced.data(), kept.size()));
}

} // namespace

void UI_Register::Build(SceneObject& root) {
    auto& popup = root.Add<UI_Register>();
    const auto panel = AddDialog(popup, "NEWACCOUNT_TITLE");
    popup.titleText = UI_TextmeshWithUnderlay::On(panel.title);
    popup.closeButton = panel.close;
    // The key does nothing while that button is hidden.
    PanelBackKey::Of(root).Presses(panel.close);

    AddIcon({panel.body, "Icon", At::Top(160)}, HudPicture("Rename"));
    AddLabel({panel.body, "Prompt", At::Top(kFit)}, kHeading, Localised("NEWACCOUNT_NEWNAME"));
    AddLabel({panel.body, "Motto", At::Top(kFit)}, kBody.Colored(kSoftInk), Localised("NEWACCOUNT_SOULNAME"));
    popup.nameInput = AddInputField({panel.body, "Name", At::Center(680, 104)});
    popup.errorText =
        UI_TextmeshWithUnderlay::On(AddLabel({panel.body, "Error", At::Top(40)}, kCaption.Colored(kBadInk)));

    UI_Button& confirm = AddMainButton(panel.body, "Confirm", "BUILD_PLACEMENT_BUTTON_CONFIRM", HudPicture("Confirm"));
    // The second icon, which CheckNameValidity switches to while the name has a fault.
    confirm.replaceIconImage = Pictures::Find(HudPicture("Lock"));
    confirm.OnClick({&popup, &UI_Register::OnConfirmButtonClicked});
    confirm.OnClick({&popup, &UI_Register::SetNameChanged});
    popup.confirmButton = confirm;
}

void UI_Register::Initialise(bool isNewPlayer) {
    m_IsNewPlayer = isNewPlayer;
    closeButton->SetActive(!isNewPlayer);
    titleText->SetText(Localised(isNewPlayer ? "NEWACCOUNT_TITLE" : "MENU_SETTINGS_BUTTON_NAMECHANGE"));

    // The first name counts as valid without a check.
    nameInput->OnValueChanged.RemoveAll(this);
    nameInput->SetText(isNewPlayer
                           ? Localised("DEFAULT_PLAYER_NAME") + std::to_string(Random::Range(0, kProposedNumbers))
                           : Account().m_UserData.m_UserName);
    // Listening starts again only after the text is set, because a rename puts in the present
    // name, which the check would report as unchanged. Removing the old listener first also keeps
    // a second Initialise from adding it twice.
    nameInput->OnValueChanged.Add(this, [this](const std::string&) { OnNameChange(); });
    const bool isKorean = PlayerPreferenceInterface::Instance()->GetLanguagePref() == LanguageEnum::KO;
    nameInput->SetCharacterLimit(isKorean ? kKoreanNameLength : kNameLength);
}

const char* UI_Register::FindFault(const std::string& name) const {
    if (name.empty())
        return "NEWACCOUNT_ERROR_EMPTY";
    const std::string trimmed = Trimmed(name);
    if (trimmed.empty())
        return "NEWACCOUNT_ERROR_SPACE";
    // Compared without the outer spaces, so "Bo " is no new name for "Bo". A new player may
    // confirm a name that the account already holds.
    if (!m_IsNewPlayer && trimmed == Account().m_UserData.m_UserName)
        return "NEWACCOUNT_ERROR_SAME";
    return nullptr;
}

void UI_Register::CheckNameValidity(const std::string& txt) {
    const char* fault = FindFault(txt);
    m_IsNameValid = fault == nullptr;
    confirmButton->ToggleIconSprite(!m_IsNameValid);
    confirmButton->SetInteractable(m_IsNameValid);
    errorText->SetText(fault ? Localised(fault) : "");
}

void UI_Register::OnNameChange() {
    CheckNameValidity(nameInput->GetText());
}

void UI_Register::OnConfirmButtonClicked() {
    if (!m_IsNameValid)
        return;
    Logging::Log("[OnConfirmButtonClicked] Name passed checking!");
    // A second click while the popup closes must not store the name again.
    confirmButton->SetInteractable(false);
    Account().UpdateUserName(nameInput->GetText());
    Close(*this);
}

void UI_Register::SetNameChanged() {
    PlayerPreference::SetNameChanged(true);
}

} // namespace plink
