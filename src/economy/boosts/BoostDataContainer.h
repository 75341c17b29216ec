#pragma once

#include "economy/boosts/BoostController.h"
#include "economy/boosts/BoostState.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

namespace plink {

class UI_Button;
class UI_TextmeshWithUnderlay;
class UserData;

// The state of one boost, and the behaviour of its button. It sits on an object of its own that is never hidden, so a
// boost goes on while the HUD is away. The HUD's builder fills in the widgets; any of them may be absent.
class BoostDataContainer : public Component {
public:
    // The button's action: starts a boost that is ready, and otherwise says why not.
    void ActivateBoost();

    void PlayIconFX();
    void StopIconFX();
    void ShowAbility(bool shown);
    void SetState(BoostState state, float secondsRemaining = 0.0f);

    // Counts the state down by the seconds of the clock that this frame gives it, and returns those of them that a run
    // had. A frame that stalled gives all of its seconds; a state that began in this frame, at the frame's end, gets
    // none of them; and a frame's seconds are counted once, however often this is called.
    float CountDownFrame();
    // Of the seconds of the clock that this frame covers, those from its start during which a run went on, whether
    // this boost has been counted down in this frame yet or not: all of them in the middle of a run, those up to its
    // end in the frame in which it ends, none in the frame in which it begins.
    float GetRunSecondsThisFrame() const;
    // Whether a run that has not been counted down in this frame yet ends within the seconds that the frame covers.
    bool IsRunEndingThisFrame() const;

    std::unique_ptr<BoostController> m_BoostController;
    Handle<UI_Button> m_ActivateButton;
    Handle<UI_TextmeshWithUnderlay> m_ActiveTimeLeftText;
    Handle<UI_TextmeshWithUnderlay> m_CooldownTimeLeftText;
    Handle<SceneObject> m_BoostActivatedIconFX; // on the button, during a run
    Handle<SceneObject> m_TimeBacking;          // behind the two texts
    Handle<SceneObject> m_AbilityObject;        // on the island, during a run

    BoostState m_State = BoostState::INIT;
    float m_StateDurationRemaining = 0.0f; // seconds of the run or the recharge
    int m_BoostLevel = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPause(bool paused) override { OnFocus(!paused); }
    void OnFocus(bool focused) override;

    void HandlePlayerDataLoaded(UserData& data);
    void EvaluateButtonUnlock();
    void HandleBoostCooldownReset();
    void HandleBoostPrestige();
    void RestoreCooldown();
    void DrawButton();
    void DrawTimer();

    int m_ShownSeconds = 0;
    std::int64_t m_StateFrame = -1;   // the frame in which the state began
    std::int64_t m_CountedFrame = -1; // the frame last counted down, and the run's seconds in it
    float m_CountedRunSeconds = 0.0f;
};

} // namespace plink
