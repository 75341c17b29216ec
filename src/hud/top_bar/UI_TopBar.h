#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

namespace plink {

class Image;
class UI_Button;
class UI_TextmeshWithUnderlay;

// The bar with the player's name and the shortcuts to other screens. It is also the way into and out of edit mode and
// picture mode, in which only its back and reset-camera buttons show.
class UI_TopBar : public Component {
public:
    void SetName(const std::string& newName);
    // Shows or hides the background, the back button and the reset-camera button, around a screenshot.
    void UpdateTopBarVisibility(bool isVisible);

    void OnClickEditMode();
    void OnClickCameraMode();
    // Leaves either mode.
    void OnBackButtonPressed();
    void OnResetCameraButtonPressed();

    // The look of edit mode alone.
    void SetupUIForEditMode();
    // Picture mode, silently, while a rewarded troop arrives.
    void OnAutoCameraMode();
    void OnAutoBack();
    void OnConfirmBuildingComplete();

    Handle<UI_TextmeshWithUnderlay> m_PlayerName;
    Handle<SceneObject> m_PlayerNameBacking;
    Handle<UI_Button> m_ResetCameraButton, m_BackButton;
    Handle<UI_Button> m_AchievementsButton, m_CalendarButton, m_MailButton, m_InventoryButton, m_SettingsButton;
    // Holds the income rates.
    Handle<SceneObject> m_BonusBar;
    Handle<Image> m_TopBarBackground;

private:
    enum class Look { Normal, EditMode, PictureMode };

    void OnEnable() override;
    void OnDisable() override;

    void SetLook(Look look);
    void LeaveMode();
};

} // namespace plink
