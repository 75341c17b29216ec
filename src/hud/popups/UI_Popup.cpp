/*
 * Fills in a message box that is already open and wires its buttons. Each setup method starts from
 * Reset, directly or through another setup, then turns on the header, icon and buttons it needs,
 * so the order is fixed: anything shown before Reset is lost. A press runs the caller's action
 * and, except for the popup without a close, takes the panel off UI_Panel's stack. The back key is
 * tied to one of the buttons or ignored, to agree with the buttons shown.
 */
#include "hud/popups/UI_Popup.h"

#include "engine/assets/Pictures.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/text/Strings.h"
#include "hud/panels/PanelBackKey.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using Strings::Contains;

namespace {

// The headers are picked from words of the English titles, so that they show in every language.
bool TitleSays(const std::string& title, std::string_view word) {
    return Contains(Global_Localisation::EnglishOf(title), word);
}

// An empty text keeps the label that the button already has; the action is set either way.
void Bind(UI_Button& button, const std::string& text, Callback<> onClick) {
    if (!text.empty())
        button.SetText(text);
    button.OnClick(std::move(onClick));
}

} // namespace

void UI_Popup::SetupPopup(const std::string& title, const std::string& message, const std::string& confirmBtnText,
                          const std::string& cancelBtnText, PopupClicked confirmAction, PopupClicked cancelAction) {
    Reset(title, message);
    m_Header_ConfirmPurchase->SetActive(TitleSays(title, "PURCHASE"));
    SetTwoButtons(confirmBtnText, cancelBtnText, std::move(confirmAction), std::move(cancelAction));
}

void UI_Popup::SetupPopupOneButton(const std::string& title, const std::string& message,
                                   const std::string& confirmBtnText, PopupClicked confirmAction, bool useRedButton) {
    Reset(title, message);
    m_Header_GemsWatchAds->SetActive(TitleSays(title, "Gems"));
    SetOneButton(confirmBtnText, Confirming(std::move(confirmAction)), useRedButton);
}

void UI_Popup::SetupPopupOneButtonNoClose(const std::string& title, const std::string& message,
                                          const std::string& confirmBtnText, PopupClicked confirmAction) {
    Reset(title, message);
    m_Header_GemsWatchAds->SetActive(TitleSays(title, "Gems"));
    // This button runs its action without closing the popup, so it can be pressed again. With the
    // back key ignored as well, neither input closes the popup by itself.
    SetOneButton(confirmBtnText, {this, [this, confirmAction] { OnForceUpdateButtonClicked(confirmAction); }}, false);
    PanelBackKey::Of(Owner()).IsIgnored();
}

void UI_Popup::SetupPopupWithIcon(const std::string& spritePath, const std::string& title, const std::string& message,
                                  const std::string& confirmBtnText, const std::string& cancelBtnText,
                                  PopupClicked confirmAction, PopupClicked cancelAction) {
    Reset(title, message);
    ShowIcon(Pictures::Find(spritePath));
    // A path with GEMS in it and an English title with INSUFFICIENT show the insufficient gems
    // header; the same path with another title shows the one for watching ads. Either way
    // ShowOnePicture then hides the icon.
    if (Contains(spritePath, "GEMS"))
        (TitleSays(title, "INSUFFICIENT") ? m_Header_InsufficientGems : m_Header_GemsWatchAds)->SetActive(true);
    m_Header_ResetCooldown->SetActive(TitleSays(title, "COOLDOWN"));
    m_Header_PiratesGems->SetActive(Contains(spritePath, "PIRATES"));
    ShowOnePicture();
    SetTwoButtons(confirmBtnText, cancelBtnText, std::move(confirmAction), std::move(cancelAction));
}

void UI_Popup::SetupPopupWithIcon(const Picture& sprite, const std::string& title, const std::string& message,
                                  const std::string& confirmBtnText, const std::string& cancelBtnText,
                                  PopupClicked confirmAction, PopupClicked cancelAction) {
    // SetupPopup comes first, since its Reset hides the icon. There is no path to search here, so
    // the gems and pirates headers stay off. A title with PURCHASE turns its crest on, and
    // ShowOnePicture turns it off again if the sprite is not empty.
    SetupPopup(title, message, confirmBtnText, cancelBtnText, std::move(confirmAction), std::move(cancelAction));
    ShowIcon(sprite);
    m_Header_ResetCooldown->SetActive(TitleSays(title, "COOLDOWN"));
    ShowOnePicture();
}

void UI_Popup::SetupPopupOneButtonWithIcon(const std::string& spritePath, const std::string& title,
                                           const std::string& message, const std::string& confirmBtnText,
                                           PopupClicked confirmAction, bool useRedButton) {
    Reset(title, message);
    ShowIcon(Pictures::Find(spritePath));
    SetOneButton(confirmBtnText, Confirming(std::move(confirmAction)), useRedButton);
}

void UI_Popup::SetupOfflineVaziGeneratedPopup(const std::string& spritePath, const std::string& title,
                                              const std::string& message, const std::string& confirmBtnText,
                                              const std::string& cancelBtnText, PopupClicked confirmAction,
                                              PopupClicked cancelAction, const std::string& rudarGenerated) {
    Reset(title, message);
    ShowIcon(Pictures::Find(spritePath));
    ShowRudarEarned(rudarGenerated);
    // An empty cancel text means that there is nothing to cancel, so the confirm button stands
    // alone in the centre. Elsewhere an empty text only keeps a button's label.
    if (cancelBtnText.empty())
        SetOneButton(confirmBtnText, Confirming(std::move(confirmAction)), false);
    else
        SetTwoButtons(confirmBtnText, cancelBtnText, std::move(confirmAction), std::move(cancelAction));
}

void UI_Popup::SetupOfflineVaziGeneratedPopupOneButton(const std::string& spritePath, const std::string& title,
                                                       const std::string& message, const std::string& confirmBtnText,
                                                       PopupClicked confirmAction, bool useRedButton,
                                                       const std::string& rudarGenerated) {
    SetupPopupOneButtonWithIcon(spritePath, title, message, confirmBtnText, std::move(confirmAction), useRedButton);
    // Has to follow the setup, whose Reset hides the backing of this text.
    ShowRudarEarned(rudarGenerated);
}

void UI_Popup::ShowOnePicture() {
    // A popup shows one picture. A crest on the ribbon is the popup's picture, and the body would only repeat it; but
    // an item that is being bought is the picture of its purchase, and the purchase's crest would only stand over it.
    if (m_IconImage->Owner().IsActiveSelf())
        m_Header_ConfirmPurchase->SetActive(false);
    // The purchase crest is left out of the count, so on its own it does not hide the icon.
    const bool crested = m_Header_GemsWatchAds->IsActiveSelf() || m_Header_InsufficientGems->IsActiveSelf() ||
                         m_Header_ResetCooldown->IsActiveSelf() || m_Header_PiratesGems->IsActiveSelf();
    if (crested)
        m_IconImage->Owner().SetActive(false);
}

// Brings the popup back to a bare title and text, so that a second setup of the same popup keeps
// no header, icon or click action from the first.
void UI_Popup::Reset(const std::string& title, const std::string& message) {
    RemoveListeners();
    m_TitleText->SetText(title);
    m_DescText->SetText(message);
    m_IconImage->Owner().SetActive(false);
    m_RudarEarnedTextBacking->Owner().SetActive(false);
    for (const auto& header : {m_Header_GemsWatchAds, m_Header_ConfirmPurchase, m_Header_InsufficientGems,
                               m_Header_ResetCooldown, m_Header_PiratesGems})
        header->SetActive(false);
}

void UI_Popup::ShowIcon(const Picture& sprite) {
    m_IconImage->SetPicture(sprite);
    // An empty picture hides the image, so a path that finds none leaves no blank space drawn.
    m_IconImage->Owner().SetActive(bool(sprite));
}

void UI_Popup::ShowRudarEarned(const std::string& amount) {
    m_RudarEarnedText->SetText(amount);
    m_RudarEarnedTextBacking->Owner().SetActive(true);
}

void UI_Popup::SetOneButton(const std::string& text, PopupClicked onClick, bool useRedButton) {
    m_TwoButtonsParent->SetActive(false);
    m_CenterButtonsParent->SetActive(true);
    m_CenterButton->ChangeBackingSprite(useRedButton ? m_RedSprite : m_GreenSprite);
    Bind(*m_CenterButton, text, std::move(onClick));
    // With one button, the back key does what that button does, so it confirms.
    PanelBackKey::Of(Owner()).Presses(*m_CenterButton);
}

void UI_Popup::SetTwoButtons(const std::string& confirmText, const std::string& cancelText, PopupClicked confirmAction,
                             PopupClicked cancelAction) {
    m_TwoButtonsParent->SetActive(true);
    m_CenterButtonsParent->SetActive(false);
    Bind(*m_ConfirmButton, confirmText, Confirming(std::move(confirmAction)));
    Bind(*m_CancelButton, cancelText, {this, [this, cancelAction] { ClosePopup(cancelAction); }});
    // With two buttons, the back key cancels and so runs cancelAction, not merely a close.
    PanelBackKey::Of(Owner()).Presses(*m_CancelButton);
}

void UI_Popup::RemoveListeners() {
    for (const auto& button : {m_ConfirmButton, m_CancelButton, m_CenterButton})
        button->OnRemoveAll();
}

UI_Popup::PopupClicked UI_Popup::Confirming(PopupClicked action) {
    return {this, [this, action = std::move(action)] { OnConfirmButtonClicked(action); }};
}

// Closes before it acts, the reverse of cancelling, so the action finds this popup gone from the
// stack and may open the next one. ClosePopup calls whatever it is given, so the nullptr relies on
// an empty callback doing nothing. The popup's object lasts until the end of the frame, which lets
// m_InsufficientGems be read afterwards.
void UI_Popup::OnConfirmButtonClicked(const PopupClicked& action) {
    SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
    ClosePopup(nullptr);
    action();
    if (m_InsufficientGems)
        GlobalEvents::SendNotEnoughtGems();
}

// Leaves the listeners in place and the panel on the stack, unlike OnConfirmButtonClicked.
void UI_Popup::OnForceUpdateButtonClicked(const PopupClicked& action) {
    SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
    action();
}

void UI_Popup::ClosePopup(const PopupClicked& action) {
    action();
    // The buttons outlive the close until the end of the frame, and without listeners a second
    // press in that time does nothing.
    RemoveListeners();
    // The action may have opened another panel, which is not the one to close.
    UI_Panel::Instance()->ClosePanel(Owner());
    SoundInterface::Forward(&SoundMusicManager::PlayUIBack);
    // ClosePanel has sent this event once already if the popup was still on the stack, so
    // listeners must bear hearing it twice for one popup.
    GlobalEvents::SendPopupClosed();
}

} // namespace plink
