/*
 * Moves one boost through its states and keeps its button and timer texts in step. Loaded player
 * data picks the state that follows INIT from the saved level and the stored end times; after that
 * OnFrame hands each frame to the controller, and ActivateBoost starts a run from READY.
 * Controllers report back through SetState, which sets state, start frame and remaining time
 * together and redraws. The stored wall-clock ends outlast the session, while the float countdown
 * is a working copy that is taken from them again on load and on focus.
 */
#include "economy/boosts/BoostDataContainer.h"

#include "economy/Neighbours.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/time/TimeUtility.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/widgets/UI_Button.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace economy;

namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Write(const Handle<UI_TextmeshWithUnderlay>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void BoostDataContainer::OnCreate() {
    // The data may have loaded before this component was created. The event for that load has then
    // passed, so the handler is called directly.
    if (IsPlayerReady())
        HandlePlayerDataLoaded(Account().m_UserData);
    GlobalEvents::OnPlayerDataLoaded.Add(this, &BoostDataContainer::HandlePlayerDataLoaded);
    GlobalEvents::OnHQLevelChanged.Add(this, &BoostDataContainer::EvaluateButtonUnlock);
    GlobalEvents::OnResetBoostCooldowns.Add(this, &BoostDataContainer::HandleBoostCooldownReset);
    GlobalEvents::OnPrestigeDataSet.Add(this, &BoostDataContainer::HandleBoostPrestige);
    if (m_ActivateButton)
        m_ActivateButton->OnClicked.Add(this, &BoostDataContainer::ActivateBoost);
}

// The widgets come later in the scene, and are not complete before now.
void BoostDataContainer::OnStart() {
    DrawButton();
}

// The global events outlive this component, so a handler left on one of them would be called on a
// destroyed object.
void BoostDataContainer::OnDestroy() {
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnHQLevelChanged.RemoveAll(this);
    GlobalEvents::OnResetBoostCooldowns.RemoveAll(this);
    GlobalEvents::OnPrestigeDataSet.RemoveAll(this);
}

void BoostDataContainer::OnFrame() {
    if (!IsPlayerReady())
        return;
    m_BoostController->UpdateBoost(*this);
    // The text shows whole seconds, so it is written again only when the truncated value changes:
    // going from 59.9 to 59.1 draws nothing, going on to 58.9 does.
    if (static_cast<int>(m_StateDurationRemaining) != m_ShownSeconds)
        DrawTimer();
}

// No frames run in the background, so the countdown is taken from the clock again.
void BoostDataContainer::OnFocus(bool focused) {
    // The state stays as it is even if its time ran out meanwhile. The remaining time is then 0 or
    // less, and ending the state is left to UpdateBoost.
    if (focused && m_State == BoostState::ACTIVE)
        m_StateDurationRemaining = static_cast<float>(m_BoostController->GetStoredRunLeft());
    else if (focused && m_State == BoostState::COOLDOWN)
        m_StateDurationRemaining = static_cast<float>(m_BoostController->GetStoredCooldownLeft());
}

void BoostDataContainer::HandlePlayerDataLoaded(UserData& /*data*/) {
    BoostController& boost = *m_BoostController;
    boost.ParseBoostUnlockData();
    m_BoostLevel = Account().GetBoostLevel(boost.GetBoostType());
    // The HQ may have passed the unlock level without this boost, as in a restored account.
    if (m_BoostLevel <= 0) {
        // EvaluateButtonUnlock acts only on a locked boost, so the state has to leave INIT first.
        // If the HQ level suffices, the call raises m_BoostLevel to at least 1, and the tests
        // below then see the new level.
        m_State = BoostState::LOCKED;
        EvaluateButtonUnlock();
    }

    if (m_BoostLevel <= 0 || !boost.IsUnlocked()) {
        SetState(BoostState::LOCKED);
    } else if (const int runLeft = boost.GetStoredRunLeft(); runLeft > 0) {
        // The state is set before StartBoost so that a controller can replace it: InstantVaziBoost
        // answers a resume by going to COOLDOWN.
        SetState(BoostState::ACTIVE, static_cast<float>(runLeft));
        boost.StartBoost(*this, true);
    } else {
        RestoreCooldown();
    }
    GlobalEvents::SendBoostDataLoaded(boost);
}

void BoostDataContainer::EvaluateButtonUnlock() {
    if (m_State != BoostState::LOCKED || !m_BoostController->IsUnlocked())
        return;
    const BoostType type = m_BoostController->GetBoostType();
    // A saved level of 0 becomes 1, while a saved level of 3 stays 3.
    m_BoostLevel = std::max(Account().GetBoostLevel(type), 1);
    Account().SetBoostLevel(type, m_BoostLevel);
    // An unlocked boost isn't simply READY, since a recharge stored earlier may still have time
    // left.
    RestoreCooldown();
    GlobalEvents::SendBoostDataLoaded(*m_BoostController);
}

void BoostDataContainer::RestoreCooldown() {
    if (const int left = m_BoostController->GetStoredCooldownLeft(); left > 0)
        SetState(BoostState::COOLDOWN, static_cast<float>(left));
    else
        SetState(BoostState::READY);
}

void BoostDataContainer::ActivateBoost() {
    switch (m_State) {
    case BoostState::READY: {
        SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
        m_BoostController->StartBoost(*this, false);
        // The enum's name is part of the text id, as in MENU_BOOST_AUTOTAP_NAME, so renaming a
        // BoostType value also changes the id that is looked up.
        const std::string nameId = "MENU_" + NameOf(m_BoostController->GetBoostType()) + "_NAME";
        ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_BOOSTACTIVATED", Global_Localisation::GetText(nameId)),
                    true);
        break;
    }
    case BoostState::ACTIVE:
        ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_BOOSTACTIVE"), true);
        break;
    case BoostState::COOLDOWN:
        ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_BOOSTCOOLDOWN"), true);
        break;
    case BoostState::LOCKED:
        ShowMessage(Global_Localisation::GetText("REQUIRE_HQ_LVL") + " " +
                        std::to_string(m_BoostController->m_UnlockHQLevel),
                    true);
        break;
    case BoostState::INIT:
        break;
    }
}

void BoostDataContainer::HandleBoostCooldownReset() {
    if (m_State != BoostState::COOLDOWN)
        return;
    // Both copies of the time have to change. With the countdown alone at 0, the next OnFocus or
    // data load would bring back the old end from the preferences.
    m_StateDurationRemaining = 0.0f;
    Preferences().SetBoostCooldownEndTimestamp(m_BoostController->GetBoostType(),
                                               TimeUtility::GetCurrentTimeStampInSeconds());
}

void BoostDataContainer::HandleBoostPrestige() {
    // A last step with no time left ends a run or a recharge, with its effects.
    m_StateDurationRemaining = -1.0f;
    m_BoostController->UpdateBoost(*this);
    // The boost starts over from LOCKED, and the data handler then chooses its state afresh from
    // the level and end times that the account holds now.
    SetState(BoostState::LOCKED);
    HandlePlayerDataLoaded(Account().m_UserData);
}

void BoostDataContainer::SetState(BoostState state, float secondsRemaining) {
    m_State = state;
    // Marks the frame as the state's first, so that CountDownFrame takes none of this frame's
    // seconds off the new time.
    m_StateFrame = Time::FrameCount();
    m_StateDurationRemaining = secondsRemaining;
    DrawButton();
}

float BoostDataContainer::CountDownFrame() {
    const std::int64_t frame = Time::FrameCount();
    const bool isCounted = m_CountedFrame == frame;
    const float seconds = isCounted || m_StateFrame == frame ? 0.0f : Time::ClockDelta();
    // Clamped before the subtraction, so the last frame of a run yields just what was left: with
    // 0.3 s remaining and a frame of 0.5 s it returns 0.3, and the countdown goes to -0.2.
    const float runSeconds = m_State == BoostState::ACTIVE ? std::clamp(m_StateDurationRemaining, 0.0f, seconds) : 0.0f;
    // A second call in the same frame has 0 seconds to give, so it adds nothing and the frame's
    // total survives.
    m_CountedRunSeconds = isCounted ? m_CountedRunSeconds + runSeconds : runSeconds;
    m_CountedFrame = frame;
    m_StateDurationRemaining -= seconds;
    return runSeconds;
}

float BoostDataContainer::GetRunSecondsThisFrame() const {
    const std::int64_t frame = Time::FrameCount();
    // Once the frame is counted, the run may already have turned into a recharge, so the kept
    // total answers, not the state. Before that, the clamp below foretells the amount that
    // CountDownFrame will take. A caller thus gets the same 0.3 s of a 0.5 s frame whether it runs
    // before or after this boost's update.
    if (m_CountedFrame == frame)
        return m_CountedRunSeconds;
    if (m_State != BoostState::ACTIVE || m_StateFrame == frame)
        return 0.0f;
    return std::clamp(m_StateDurationRemaining, 0.0f, Time::ClockDelta());
}

bool BoostDataContainer::IsRunEndingThisFrame() const {
    const std::int64_t frame = Time::FrameCount();
    // The comparison is strict: a run with exactly the frame's length left isn't reported as
    // ending.
    return m_State == BoostState::ACTIVE && m_StateFrame != frame && m_CountedFrame != frame &&
           m_StateDurationRemaining < Time::ClockDelta();
}

void BoostDataContainer::PlayIconFX() {
    Show(m_BoostActivatedIconFX, true);
}

void BoostDataContainer::StopIconFX() {
    Show(m_BoostActivatedIconFX, false);
}

void BoostDataContainer::ShowAbility(bool shown) {
    Show(m_AbilityObject, shown);
}

void BoostDataContainer::DrawButton() {
    if (m_ActivateButton) {
        m_ActivateButton->Owner().SetActive(m_State != BoostState::INIT && m_State != BoostState::LOCKED);
        if (Image* icon = m_ActivateButton->Icon())
            icon->SetColor(m_State == BoostState::READY ? Settings().m_OriginalButtonColor
                                                        : Settings().m_DarkenedButtonColor);
    }
    // INIT keeps the backing visible, because the texts then say that the game is loading.
    Show(m_TimeBacking, m_State != BoostState::READY && m_State != BoostState::LOCKED);
    DrawTimer();
}

void BoostDataContainer::DrawTimer() {
    // Stored before the texts are written, as OnFrame compares against it. Outside INIT at most
    // one of the two labels has text, and the other is emptied.
    m_ShownSeconds = static_cast<int>(m_StateDurationRemaining);
    const auto textDuring = [this](BoostState state) -> std::string {
        if (m_State == BoostState::INIT)
            return "LOADING...";
        return m_State == state ? TimeUtility::TimeToMinSecFormat(m_ShownSeconds) : "";
    };
    Write(m_ActiveTimeLeftText, textDuring(BoostState::ACTIVE));
    Write(m_CooldownTimeLeftText, textDuring(BoostState::COOLDOWN));
}

} // namespace plink
