/*
 * Runs one unlock icon from its release to its arrival. Init brings a reused icon back to a known
 * state, OnFrame advances the timer and changes the phase, and Arrive switches the object off
 * until the next Init. Enter zeroes the timer, so each phase counts from its own start. The
 * durations are read from the UnlockFeedbackManager every frame, so it must exist while an icon is
 * active.
 */
#include "hud/unlocks/UI_FeedbackUnlockIcon.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/unlocks/UnlockFeedbackManager.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

void UI_FeedbackUnlockIcon::Init(UnlockFeedbackData unlockFeedbackData, Vec2 startingPos) {
    m_UnlockFeedbackData = std::move(unlockFeedbackData);
    m_DisplayIcon->SetPicture(m_UnlockFeedbackData.m_IconSprite);
    m_StartPos = Vec3(startingPos, 0.0f);
    m_RandomizedRotationSpeed = Random::Range(-m_RotationSpeedBase, m_RotationSpeedBase);
    m_Angle = 0.0f;
    Enter(Phase::Appear);

    Owner().SetActive(true);
    Owner().SetLocalScale(1.0f);
    Owner().SetLocalRotation(kNoRotation);
    Owner().SetPosition(m_StartPos);

    // An icon can be started again before it has arrived, so the effect of the last run goes
    // first, or two would hang under it.
    DestroyUnlockFX();
    m_InstantiatedUnlockFX = Instantiate(TemplateDataManager::Instance()->m_FXItemsUnlocked, &Owner());
    if (m_InstantiatedUnlockFX)
        m_InstantiatedUnlockFX->SetAsFirstSibling();
    SoundInterface::Forward(&SoundMusicManager::PlayUIUnlockFeedback);
}

void UI_FeedbackUnlockIcon::OnPointerClick(const PointerEvent&) {
    Enter(Phase::Fly);
}

void UI_FeedbackUnlockIcon::Enter(Phase phase) {
    m_Phase = phase;
    m_Timer = 0.0f;
}

void UI_FeedbackUnlockIcon::OnFrame() {
    const UnlockFeedbackManager& timing = *UnlockFeedbackManager::Instance();
    m_Timer += Time::Delta();
    if (m_Phase == Phase::Fly) {
        UpdateFlight(m_Timer / timing.m_LerpDuration);
        return;
    }
    UpdateIconTransform();
    // Appear and Float move alike and differ only in length. With the default 0.25 and 0.5
    // seconds, an untouched icon takes off about 0.75 seconds after its release.
    if (m_Phase == Phase::Appear && m_Timer > timing.m_AppearLerpDuration)
        Enter(Phase::Float);
    else if (m_Phase == Phase::Float && m_Timer > timing.m_DisplayDelay)
        Enter(Phase::Fly);
}

void UI_FeedbackUnlockIcon::UpdateIconTransform() {
    Owner().SetPosition(Owner().Position() + kUp * m_FloatingSpeedBase * Time::Delta());
    m_Angle += m_RandomizedRotationSpeed * Time::Delta();
    Owner().SetLocalEuler({0.0f, 0.0f, m_Angle});
}

void UI_FeedbackUnlockIcon::UpdateFlight(float share) {
    const UnlockFeedbackData& data = m_UnlockFeedbackData;
    // Decided anew each frame, so a menu that opens or closes in mid-flight changes the target.
    const bool useFallback = data.m_FallbackGotoPosition && !UI_BottomSlidingPanel::Instance()->m_IsPanelOpen;
    // Without a target the icon stays where it is, but it still shrinks and arrives.
    if (const SceneObject* target = (useFallback ? data.m_FallbackGotoPosition : data.m_DesiredGotoPosition).Get()) {
        const float way = UnlockFeedbackManager::Instance()->m_LerpCurve.Evaluate(share);
        Owner().SetPosition(Blend(m_StartPos, Vec3(target->GetWidget()->ScreenRect().Center(), 0.0f), way));
    }
    // A share of 0.25 gives a scale of 0.75; at exactly 1 the scale is 0 and the arrival follows a
    // frame later.
    if (share > 1.0f)
        Arrive();
    else
        Owner().SetLocalScale(1.0f - share);
}

void UI_FeedbackUnlockIcon::Arrive() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIUnlockFeedbackComplete);
    Owner().SetActive(false);
    DestroyUnlockFX();
    // Put under the icon's parent, since the icon itself is now switched off and would hide it.
    // Sharing that parent is what makes the local position valid for both.
    if (SceneObject* effect = Instantiate(TemplateDataManager::Instance()->m_FXUnlockIconFeedback, Owner().Parent()))
        effect->SetLocalPosition(Owner().LocalPosition());
}

void UI_FeedbackUnlockIcon::DestroyUnlockFX() {
    if (m_InstantiatedUnlockFX)
        m_InstantiatedUnlockFX->Destroy();
}

} // namespace plink
