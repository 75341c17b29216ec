#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace plink {

class Image;
class Picture;
class UI_Button;

// The overlay of picture mode. It takes a picture of the island with the game's logo on it, saves that as a JPEG among
// the user's pictures, and shows a preview from which it can be shared.
class UI_ScreenshotCanvas : public Component {
public:
    enum class ModeEnum { SCREENSHOT, TAKING_SCREENSHOT, SHARE };

    // Builds it below the HUD, which must be in the scene already.
    static void AddTo(SceneObject& sceneRoot);

    // Only the first call does anything.
    void Init();
    void ResizeForTallAspectRatio();

private:
    void OnStart() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    void UpdateView(ModeEnum mode);
    void ShowOwnWidgets(ModeEnum mode);
    void ShowLayersOverIsland(bool shown);
    void OnScreenshotButtonClicked();
    void OnShareButtonClicked();
    void OnCancelShareButtonClicked();
    Routine CaptureScreenshot();
    void CreateRawImage(const Picture& picture);
    void HandleShareEnded(bool wasShared);
    static void ShowNoFacebookInstalled();

    Handle<Image> m_Logo;
    Handle<UI_Button> m_ScreenshotButton;
    // The preview with its backdrop and buttons.
    Handle<SceneObject> m_ShareMode;
    // Holds the picture just taken, until the preview is left.
    Handle<Image> m_RawImage;
    Handle<UI_Button> m_ShareButton, m_CancelShareButton;
    // Names the social network's app to the share sheet.
    std::string m_ShareTarget;

    std::filesystem::path m_Directory;
    // The last picture's file.
    std::filesystem::path m_Path;
    bool m_IsInit = false;
    bool m_IsTakingPicture = false;
    // From the press of the share button until the player is back.
    bool m_IsSharingInProgress = false;
};

} // namespace plink
