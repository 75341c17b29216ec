/*
 * Shows payouts as texts taken from a pool and keeps the newest one open for a short while, so
 * that the next payout can be added to it. A PlinkNumber either grows that text or goes through
 * Rise, which takes a text, places it and starts its life; a plain string goes straight to Rise.
 * OnStart has to fill both pools before anything is spawned.
 */
#include "presentation/effects/FloatingTextPoolManager.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/speech/UI_SpeechBubbleFloatingTextFX.h"

namespace plink {

namespace {

// Of the screen's height, from its foot: above this the top bar and the counters stand.
constexpr float kHighestStart = 0.72f;

// Where the camera is so near that the place above the head is up among the counters, an amount starts below them.
Vec3 StartBelowTheCounters(Vec3 position) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return position;
    const Vec3 onScreen = camera->WorldToScreenPoint(position);
    const float highest = Screen::Size().y * kHighestStart;
    const Vec3 up = camera->Owner().Up();
    const float pixels = camera->WorldToScreenPoint(position + up).y - onScreen.y;
    // Left alone when the point is nearer than the near plane, already low enough, or when moving
    // up gains no pixels, which would make the division below meaningless.
    if (onScreen.z < camera->m_NearPlane || onScreen.y <= highest || pixels <= 0.0f)
        return position;
    // On a screen 1000 pixels high the limit is 720; a point at 800, where one unit up covers 40
    // pixels, comes down by (800 - 720) / 40 = 2 units.
    return position - up * ((onScreen.y - highest) / pixels);
}

} // namespace

void FloatingTextPoolManager::OnStart() {
    m_TextFXScript.Fill(m_FloatingTextTemplate, *m_FloatingTextAnchor, m_NoOfTextInPool);
    m_SpeechBubbleFloatingFXQueue.Fill(m_SpeechBubbleFloatingTextTemplate, Owner(), m_NoOfSpeechTextInPool);
}

void FloatingTextPoolManager::OnAfterAnimation() {
    FloatingTextFXScript::ArrangeAll();
}

FloatingTextFXScript* FloatingTextPoolManager::Rise(const std::string& textAmount) {
    FloatingTextFXScript* text = m_TextFXScript.Take();
    if (text) {
        text->Owner().SetPosition(StartBelowTheCounters(m_FloatingTextAnchor->Position()));
        text->SetText(textAmount);
    }
    return text;
}

void FloatingTextPoolManager::SpawnFromPool(const std::string& textAmount) {
    Rise(textAmount);
    // A string has no number to add to, so the next PlinkNumber must start a text of its own.
    m_Newest = nullptr;
}

void FloatingTextPoolManager::SpawnFromPool(const PlinkNumber& amount) {
    // The age runs from the first payout, as ChangeText does not restart it: payouts at 0 and 0.2
    // seconds join, one at 0.35 starts a new text.
    if (m_Newest && m_Newest->Owner().IsActiveSelf() && m_Newest->Age() < kJoinSeconds) {
        m_NewestAmount += amount;
        m_Newest->ChangeText(m_NewestAmount.GetBigNumberFormat());
        return;
    }
    // Without a free text this becomes null, and the next payout tries the pool again.
    m_Newest = Rise(amount.GetBigNumberFormat());
    m_NewestAmount = amount;
}

void FloatingTextPoolManager::SpawnSpeechTextFromPool(const SceneObject& spawnPosition, const std::string& textAmount) {
    if (UI_SpeechBubbleFloatingTextFX* text = m_SpeechBubbleFloatingFXQueue.Take()) {
        text->Init(textAmount);
        text->Owner().SetPosition(spawnPosition.Position());
    }
}

} // namespace plink
