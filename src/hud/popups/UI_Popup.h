#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Image;
class UI_Button;
class UI_TextmeshWithUnderlay;

// The game's one message box: a title, a message, one or two buttons, and optionally a picture, a line of earned Rudar
// and a decoration chosen from words in the title. Texts are shown as they are given; an empty button text leaves that
// label alone. Setting it up again replaces what its buttons did.
//
// Confirming closes the box and then runs its action, so a panel that the action opens stays. Cancelling runs its
// action first. The back key presses the cancel button, or the only one.
class UI_Popup : public Component {
public:
    using PopupClicked = Callback<>;

    static void Build(SceneObject& root);

    void SetupPopup(const std::string& title, const std::string& message, const std::string& confirmBtnText,
                    const std::string& cancelBtnText, PopupClicked confirmAction, PopupClicked cancelAction);
    void SetupPopupOneButton(const std::string& title, const std::string& message, const std::string& confirmBtnText,
                             PopupClicked confirmAction, bool useRedButton);
    // Neither its button nor the back key closes it.
    void SetupPopupOneButtonNoClose(const std::string& title, const std::string& message,
                                    const std::string& confirmBtnText, PopupClicked confirmAction);
    void SetupPopupWithIcon(const std::string& spritePath, const std::string& title, const std::string& message,
                            const std::string& confirmBtnText, const std::string& cancelBtnText,
                            PopupClicked confirmAction, PopupClicked cancelAction);
    void SetupPopupWithIcon(const Picture& sprite, const std::string& title, const std::string& message,
                            const std::string& confirmBtnText, const std::string& cancelBtnText,
                            PopupClicked confirmAction, PopupClicked cancelAction);
    void SetupPopupOneButtonWithIcon(const std::string& spritePath, const std::string& title,
                                     const std::string& message, const std::string& confirmBtnText,
                                     PopupClicked confirmAction, bool useRedButton);
    // Has one button when the cancel text is empty.
    void SetupOfflineVaziGeneratedPopup(const std::string& spritePath, const std::string& title,
                                        const std::string& message, const std::string& confirmBtnText,
                                        const std::string& cancelBtnText, PopupClicked confirmAction,
                                        PopupClicked cancelAction, const std::string& rudarGenerated);
    void SetupOfflineVaziGeneratedPopupOneButton(const std::string& spritePath, const std::string& title,
                                                 const std::string& message, const std::string& confirmBtnText,
                                                 PopupClicked confirmAction, bool useRedButton,
                                                 const std::string& rudarGenerated);

    // Confirming also raises OnNotEnoughGems.
    bool m_InsufficientGems = false;

private:
    // Shows the texts, and hides the picture, the Rudar line and the headers.
    void ShowOnePicture();
    void Reset(const std::string& title, const std::string& message);
    void ShowIcon(const Picture& sprite);
    void ShowRudarEarned(const std::string& amount);
    void SetOneButton(const std::string& text, PopupClicked onClick, bool useRedButton);
    void SetTwoButtons(const std::string& confirmText, const std::string& cancelText, PopupClicked confirmAction,
                       PopupClicked cancelAction);
    void RemoveListeners();

    PopupClicked Confirming(PopupClicked action);
    void OnConfirmButtonClicked(const PopupClicked& action);
    void OnForceUpdateButtonClicked(const PopupClicked& action);
    void ClosePopup(const PopupClicked& action);

    Handle<Image> m_IconImage;
    Handle<UI_TextmeshWithUnderlay> m_TitleText, m_DescText, m_RudarEarnedText;
    Handle<Image> m_RudarEarnedTextBacking;
    Handle<UI_Button> m_ConfirmButton, m_CancelButton, m_CenterButton;
    Handle<SceneObject> m_TwoButtonsParent, m_CenterButtonsParent;
    Picture m_RedSprite, m_GreenSprite;
    Handle<SceneObject> m_Header_GemsWatchAds, m_Header_ConfirmPurchase, m_Header_InsufficientGems;
    Handle<SceneObject> m_Header_ResetCooldown, m_Header_PiratesGems;
};

} // namespace plink
