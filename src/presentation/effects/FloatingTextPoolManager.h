#pragma once

#include "foundation/Singleton.h"
#include "foundation/numbers/PlinkNumber.h"
#include "presentation/effects/EffectPool.h"

namespace plink {

class FloatingTextFXScript;
class UI_SpeechBubbleFloatingTextFX;

// The pools of amounts that rise from the HQ when Rudar are earned, and from a speech bubble when it is tapped.
//
// Rudar paid in quick succession show as one amount that grows, so that a fast finger gets one readable number at a
// time instead of a pile of them; and once the camera has moved, every floating text is sized and kept apart.
class FloatingTextPoolManager : public Singleton<FloatingTextPoolManager> {
public:
    // Seconds in which a payout joins the amount that rose before it.
    static constexpr float kJoinSeconds = 0.3f;

    void SpawnFromPool(const std::string& textAmount);
    // Adds to the amount that was shown last, while that is younger than kJoinSeconds.
    void SpawnFromPool(const PlinkNumber& amount);
    void SpawnSpeechTextFromPool(const SceneObject& spawnPosition, const std::string& textAmount);

    void OnStart() override;
    void OnAfterAnimation() override;

    ObjectTemplate m_FloatingTextTemplate;
    Handle<SceneObject> m_FloatingTextAnchor;
    int m_NoOfTextInPool = 20;
    ObjectTemplate m_SpeechBubbleFloatingTextTemplate;
    int m_NoOfSpeechTextInPool = 5;

private:
    FloatingTextFXScript* Rise(const std::string& textAmount);

    EffectPool<FloatingTextFXScript> m_TextFXScript;
    EffectPool<UI_SpeechBubbleFloatingTextFX> m_SpeechBubbleFloatingFXQueue;
    Handle<FloatingTextFXScript> m_Newest;
    PlinkNumber m_NewestAmount;
};

} // namespace plink
