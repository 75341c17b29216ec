#include "services/screenshots/UI_ScreenshotCanvas.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/popups/UI_Popup.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/UI_Button.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/services/ShareSheet.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace plink {

using namespace hud;

namespace {

constexpr const char* kGalleryFolder = "GWCPlinkScreenshot";
constexpr const char* kShareTitle = "#gullwingplink";
// The preview fits into this box, in canvas units and as a part of the screen's height.
constexpr float kPreviewWidth = 800.0f;
constexpr float kPreviewShareOfHeight = 0.68f;

std::string FileNameFor(const Bitmap& picture) {
    const CivilTime now = Clock::LocalNow();
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}_{}X{}.jpg", now.year, now.month, now.day, now.hour,
                       now.minute, now.second, picture.width, picture.height);
}

bool Save(const Bitmap& picture, const std::filesystem::path& file) {
    const std::string jpeg = picture.ToJpeg();
    const std::error_code error = jpeg.empty() ? std::make_error_code(std::errc::io_error) : ReplaceFile(file, jpeg);
    if (error)
        Logging::LogError("[UI_ScreenshotCanvas] The screenshot could not be saved: " + error.message());
    return !error;
}

} // namespace

void UI_ScreenshotCanvas::OnEnable() {
    m_ScreenshotButton->OnClick({this, &UI_ScreenshotCanvas::OnScreenshotButtonClicked});
    m_ShareButton->OnClick({this, &UI_ScreenshotCanvas::OnShareButtonClicked});
    m_CancelShareButton->OnClick({this, &UI_ScreenshotCanvas::OnCancelShareButtonClicked});
}

void UI_ScreenshotCanvas::OnDisable() {
    for (const auto& button : {m_ScreenshotButton, m_ShareButton, m_CancelShareButton})
        button->OnClicked.RemoveAll(this);
    if (Scenes::IsTearingDown())
        return;
    // The back key leaves picture mode from any view, and the top bar then restores itself.
    if (std::exchange(m_IsTakingPicture, false))
        GlobalEvents::SendReleaseCameraInputEvent();
    ShowOwnWidgets(ModeEnum::SCREENSHOT);
}

void UI_ScreenshotCanvas::Init() {
    if (std::exchange(m_IsInit, true))
        return;
    PlayerUIManager::Instance()->SetIsSharingScreenshot(false);
    m_ShareButton->SetText(Localised("SHARE_BUTTON_TEXT"));
    m_CancelShareButton->SetText(Localised("CLOSE_BUTTON_TEXT"));
    UpdateView(ModeEnum::SCREENSHOT);

    m_Directory = Platform::GetDevice().PicturesFolder() / kGalleryFolder;
    // Saving tries again, and reports a failure.
    std::error_code ignored;
    std::filesystem::create_directories(m_Directory, ignored);
}

void UI_ScreenshotCanvas::ResizeForTallAspectRatio() {
    m_ScreenshotButton->GetWidget().SetAnchoredPosition({0.0f, 220.0f});
    m_Logo->SetAnchoredPosition({-150.0f, 220.0f});
}

void UI_ScreenshotCanvas::UpdateView(ModeEnum mode) {
    ShowOwnWidgets(mode);
    PlayerUIManager::Instance()->m_TopBar->UpdateTopBarVisibility(mode == ModeEnum::SCREENSHOT);

    const bool wasTakingPicture = std::exchange(m_IsTakingPicture, mode == ModeEnum::TAKING_SCREENSHOT);
    if (m_IsTakingPicture)
        GlobalEvents::SendLockCameraInputEvent();
    else if (wasTakingPicture)
        GlobalEvents::SendReleaseCameraInputEvent();
    if (mode == ModeEnum::SHARE) {
        IslandCamera().ResetCameraAnchor();
        IslandCamera().ResetCameraAngle();
    }
}

void UI_ScreenshotCanvas::ShowOwnWidgets(ModeEnum mode) {
    ShowLayersOverIsland(mode == ModeEnum::SCREENSHOT);
    Show(m_ScreenshotButton, mode == ModeEnum::SCREENSHOT);
    Show(m_Logo, mode != ModeEnum::SHARE);
    Show(m_ShareMode, mode == ModeEnum::SHARE);
    if (mode != ModeEnum::SHARE)
        m_RawImage->SetPicture(Picture());
}

// The picture shows the island alone, and the preview lies over nothing. What stands over the island for the player's
// sake is not part of it: the banners, dialogues and floating messages above this overlay, the coins and the icons
// that fly over it, and the labels in the world (the amounts that rise, the ships' health, the speech bubbles). While
// the picture is made or shown, none of them is drawn or touched, but all go on running, so that one that is due
// still comes and one that has had its time is gone.
void UI_ScreenshotCanvas::ShowLayersOverIsland(bool shown) {
    if (Camera* camera = Camera::Main())
        camera->m_ShowsLabelsInWorld = shown;
    if (!PlayerUIManager::HasInstance())
        return;
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    SceneObject* messages = hud.m_ErrorParent ? hud.m_ErrorParent->Parent() : nullptr;
    for (SceneObject* layer : {hud.m_FXCanvas.Get(), hud.m_PopupCanvas.Get(), messages})
        if (Canvas* canvas = layer ? layer->Get<Canvas>() : nullptr)
            canvas->SetEnabled(shown);
}

void UI_ScreenshotCanvas::OnScreenshotButtonClicked() {
    UpdateView(ModeEnum::TAKING_SCREENSHOT);
    StartRoutine(CaptureScreenshot());
}

Routine UI_ScreenshotCanvas::CaptureScreenshot() {
    co_await EndOfFrame();
    Bitmap picture = Renderer::CaptureScreen();
    m_Path = m_Directory / FileNameFor(picture);
    if (!Save(picture, m_Path)) {
        UpdateView(ModeEnum::SCREENSHOT);
        PlayerUIManager::Instance()->AddErrorMessage(Localised("SHARE_PHOTO_NOT_SAVED"), true);
        co_return;
    }

    UpdateView(ModeEnum::SHARE);
    CreateRawImage(Picture::FromBitmap(std::move(picture)));
    GlobalEvents::SendAchievementProgressEvent("SCREENSHOT_CAPTURE", 1);
    GlobalEvents::SendDailyAchievementProgressEvent("DAILYQUEST_002");
}

void UI_ScreenshotCanvas::CreateRawImage(const Picture& picture) {
    const float tallest = Canvas::ScreenSizeInUnits().y * kPreviewShareOfHeight;
    const Vec2 size = picture.Size();
    m_RawImage->SetSize(size * std::min(kPreviewWidth / size.x, tallest / size.y));
    m_RawImage->SetPicture(picture);
}

void UI_ScreenshotCanvas::OnCancelShareButtonClicked() {
    UpdateView(ModeEnum::SCREENSHOT);
}

// The HUD's flag keeps the time on the share sheet from counting as an absence. It is set before the game is paused and
// cleared after it has resumed, so that it does not matter who hears of either first.
void UI_ScreenshotCanvas::OnShareButtonClicked() {
    UpdateView(ModeEnum::SCREENSHOT);
    if (!Platform::Share().IsTargetInstalled(m_ShareTarget))
        return ShowNoFacebookInstalled();
    m_IsSharingInProgress = true;
    PlayerUIManager::Instance()->SetIsSharingScreenshot(true);
    Platform::Share().ShareFile(m_Path, kShareTitle, m_ShareTarget, {this, &UI_ScreenshotCanvas::HandleShareEnded});
}

// A share counts as soon as the sheet takes the player out of the game.
void UI_ScreenshotCanvas::OnPause(bool paused) {
    if (!paused)
        m_IsSharingInProgress = false;
    else if (m_IsSharingInProgress)
        GlobalEvents::SendAchievementProgressEvent("SCREENSHOT_SHARE", 1);
}

void UI_ScreenshotCanvas::HandleShareEnded(bool /*wasShared*/) {
    m_IsSharingInProgress = false;
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->SetIsSharingScreenshot(false);
}

void UI_ScreenshotCanvas::ShowNoFacebookInstalled() {
    if (auto* popup = UI_Panel::Open<UI_Popup>(PanelEnum::UI_Popup))
        popup->SetupPopupOneButton(Localised("SHARE_PHOTO_FAILED_TITLE"), Localised("SHARE_PHOTO_FAILED_DESC"),
                                   Localised("MENU_REWARDS_OK"), nullptr, false);
    else
        Logging::LogError("[UI_ScreenshotCanvas] Fail to create POPUP to display error.");
}

} // namespace plink
