/*
 * Turns taps on a troop into a camera viewing and a temporary growth. The first tap stops the
 * troop and sends the camera to it; later taps restart the timers and, from the tenth in a row,
 * can enlarge it. The fixed step ends a viewing by time or zoom, shrinks an enlarged troop, and
 * then moves it. A camera reset or a change of mode clears m_BeingViewed here and m_ViewingTroop
 * in the camera.
 */
#include "world/troops/TappableWander.h"

#include "economy/income/TappingManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/text/Strings.h"
#include "presentation/camera/FollowTargetScript.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundInterface.h"
#include "world/raids/RareEventManager.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {

namespace {

using CameraMode = PlinkCameraManager::CameraMode;

// From this zoom out, a double tap brings the camera close again; beyond the next, the viewing ends.
constexpr float kDoubleTapZoom = 0.4f;
constexpr float kLetGoZoom = 0.8f;

constexpr int kTapsToGrow = 10;
// A troop's own scale is 100.
constexpr float kGrowthPerTap = 15.0f;
constexpr float kShrunkMargin = 3.0f;
constexpr float kShrinkRate = 2.0f;

bool IsPlayerTappingForRudar() {
    if (!TappingManager::HasInstance())
        return false;
    const TappingManager& tapping = *TappingManager::Instance();
    return tapping.GetTapMeter() > 1.0f && !tapping.IsTapMeterDecreasing();
}

} // namespace

void TappableWander::OnStart() {
    // IsEnlarged compares with this size and shrinking returns to it, so the root's scale has to
    // be set before the start.
    m_DefaultSize = Owner().LocalScale();
    if (const auto* troop = Owner().Get<Troop_DataScript>()) {
        m_IsGroundUnit = troop->m_IsGroundUnit;
        m_CanSupersize = troop->m_CanSupersize;
        m_MaxSize = troop->m_MaxSupersize;
        m_DefaultInteractZoomValue = troop->m_FollowZoomValue;
    }
    GlobalEvents::OnCameraReset.Add(this, &TappableWander::HandleCameraReset);
    GlobalEvents::OnCameraModeChanged.Add(this, &TappableWander::HandleCameraModeChange);
}

void TappableWander::OnFixedStep() {
    if (m_BeingViewed)
        UpdateViewing();
    if (m_CanSupersize && IsEnlarged())
        UpdateShrinking();
    Move();
}

void TappableWander::OnDestroy() {
    GlobalEvents::OnCameraReset.Remove(this, &TappableWander::HandleCameraReset);
    GlobalEvents::OnCameraModeChanged.Remove(this, &TappableWander::HandleCameraModeChange);
    // No raid opens for as long as the camera believes that it views a troop.
    HandleCameraReset();
}

void TappableWander::OnPointerDown(const PointerEvent& event) {
    if (!TakesTaps())
        return;
    // Read before StartViewing sets m_BeingViewed. An enlarged troop whose viewing has ended still
    // takes taps, but they do not call the camera back.
    const bool isFirstTap = !m_BeingViewed && !IsEnlarged();
    StopForTap(isFirstTap);
    if (isFirstTap) {
        // Sent before the viewing starts, because HandleCameraReset would end one that is already
        // under way.
        GlobalEvents::SendCameraResetEvent();
        StartViewing(FacesViewer());
    }
    m_InteractTimer = 0.0f;
    PlayInteractSound();

    // By the second tap the first has set m_BeingViewed, so this starts a new glide; it turns the
    // troop whatever FacesViewer says.
    if (event.tapCount == 2 && !IsEnlarged() &&
        PlinkCameraManager::Instance()->m_TargetCameraZoomValue >= kDoubleTapZoom)
        StartViewing(true);
    if (m_CanSupersize)
        Grow(event.tapCount);
}

bool TappableWander::TakesTaps() const {
    return Global_GameSettings::Instance()->m_EnableTroopInteraction && PlinkCameraManager::HasInstance() &&
           PlinkCameraManager::Instance()->m_CameraMode == CameraMode::STATIC &&
           (m_BeingViewed || !IsPlayerTappingForRudar()) && Input::TouchCount() <= 1 &&
           !(RareEventManager::HasInstance() && RareEventManager::Instance()->IsEventInProgress());
}

bool TappableWander::IsEnlarged() const {
    // An exact comparison works because UpdateShrinking ends by assigning m_DefaultSize itself.
    return Owner().LocalScale() != m_DefaultSize;
}

void TappableWander::StartViewing(bool rotateTroop) {
    // The glide begins with a change of mode, which would end a viewing that is under way.
    m_BeingViewed = false;
    PlinkCameraManager::Instance()->FollowTargetInteract(Owner(), m_DefaultInteractZoomValue, m_IsGroundUnit,
                                                         rotateTroop);
    m_BeingViewed = true;
}

void TappableWander::PlayInteractSound() const {
    const auto* troop = Owner().Get<Troop_DataScript>();
    if (!troop || !troop->m_CreatedData)
        return;
    const std::string& name = troop->m_CreatedData->m_TechName;
    if (Strings::Contains(name, "TIKO"))
        SoundInterface::Forward(&SoundMusicManager::PlayTikoInteract);
    else if (Strings::Contains(name, "VARN"))
        SoundInterface::Forward(&SoundMusicManager::PlayVarnInteract);
    else if (Strings::Contains(name, "KOGG"))
        SoundInterface::Forward(&SoundMusicManager::PlayKoggInteract);
}

void TappableWander::Grow(int tapCount) {
    m_EnlargeTimer = 0.0f;
    // From a scale of 100 the tenth tap gives 115, and after that a single tap is enough for 15
    // more. The limit is tested before adding: with 700, a scale of 685 still grows to 700, and
    // the next tap just plays the sound.
    if (tapCount < kTapsToGrow && !IsEnlarged())
        return;
    if (Owner().LocalScale().y < m_MaxSize)
        Owner().SetLocalScale(Owner().LocalScale() + kGrowthPerTap);
    else
        SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
}

void TappableWander::UpdateViewing() {
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    // Time counts only while the troop moves, so one that stands still is kept in view. Moving the
    // camera restarts the count and switches to the longer duration for the rest of the viewing.
    if (m_AIState == AIState::Moving || m_AIState == AIState::Patrolling) {
        if (camera.m_MoveCameraActive) {
            m_InteractTimer = 0.0f;
            m_Interacted = true;
        }
        m_InteractTimer += Time::Delta();
    }
    if (camera.m_TargetCameraZoomValue > kLetGoZoom ||
        m_InteractTimer >= (m_Interacted ? m_ExtendedZoomDuration : m_InteractZoomDuration))
        camera.ResetCamera();
}

void TappableWander::UpdateShrinking() {
    if ((m_EnlargeTimer += Time::Delta()) <= m_EnlargeDuration)
        return;
    // Each step covers a share of what is left: at 0.02 seconds it is 4 percent, so 115 becomes
    // 114.4. That alone would not quite arrive, hence the snap to the default size once within 3
    // of it.
    Owner().SetLocalScale(Lerp(Owner().LocalScale(), m_DefaultSize, kShrinkRate * Time::Delta()));
    if (Owner().LocalScale().y <= m_DefaultSize.y + kShrunkMargin) {
        Owner().SetLocalScale(m_DefaultSize);
        m_EnlargeTimer = 0.0f;
    }
}

void TappableWander::HandleCameraReset() {
    // Taking the flag down first makes a repeated call return here, before it can clear
    // m_ViewingTroop for a viewing that another troop has started.
    if (!std::exchange(m_BeingViewed, false))
        return;
    if (PlinkCameraManager::HasInstance())
        PlinkCameraManager::Instance()->m_ViewingTroop = false;
    m_InteractTimer = 0.0f;
    m_Interacted = false;
}

void TappableWander::HandleCameraModeChange() {
    if (!m_BeingViewed)
        return;
    HandleCameraReset();
    auto* follow = Owner().Get<FollowTargetScript>();
    if (follow && PlinkCameraManager::Instance()->m_CameraMode == CameraMode::PICTURE)
        follow->FollowThis();
}

} // namespace plink
