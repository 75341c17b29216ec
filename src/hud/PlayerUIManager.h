#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

#include <string>

namespace plink {

class PlinkNumber;
class UserData;

// The hub of the HUD: the main controls, the popups and the floating messages.
class PlayerUIManager : public Singleton<PlayerUIManager> {
public:
    // A short floating message.
    void AddErrorMessage(const std::string& newMessageText, bool playSound);
    // False on the HUD's own areas. The point is in screen pixels.
    bool IsPositionTappable(Vec2 position) const;
    void AddDailyHotButton();
    void UpdateUsernameUI(const UserData& myData);

    // --- Popups. Their texts are already in the player's language.

    void CreatePopupOneButtonWithIcon(const std::string& spritePath, const std::string& title,
                                      const std::string& message, const std::string& btnText, Callback<> action,
                                      bool useRedButton);
    void CreateOfflineVaziGeneratedPopupOneButton(const std::string& spritePath, const std::string& title,
                                                  const std::string& message, const std::string& rudarGenerated,
                                                  const std::string& btnText, Callback<> action, bool useRedButton);
    // Credits the amount and welcomes the player back.
    void ShowOfflineRudarEarned(int secondsAway, const PlinkNumber& rudarEarned);
    void ShowNoAdsPopup();
    void ShowAdsFailedPopup();

    Handle<SceneObject> m_PopupCanvas;
    // The levels that one purchase buys: 1, 10 or 100.
    int m_BuyMultiplier = 1;
    // A screenshot is being shared.
    bool m_IsSharing = false;
};

} // namespace plink
