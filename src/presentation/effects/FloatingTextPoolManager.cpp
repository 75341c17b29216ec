#include "presentation/effects/FloatingTextPoolManager.h"

#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/speech/UI_SpeechBubbleFloatingTextFX.h"

namespace plink {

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
        text->Owner().SetPosition(m_FloatingTextAnchor->Position());
        text->SetText(textAmount);
    }
    return text;
}

void FloatingTextPoolManager::SpawnFromPool(const std::string& textAmount) {
    Rise(textAmount);
    m_Newest = nullptr;
}

void FloatingTextPoolManager::SpawnFromPool(const PlinkNumber& amount) {
    if (m_Newest && m_Newest->Owner().IsActiveSelf() && m_Newest->Age() < kJoinSeconds) {
        m_NewestAmount += amount;
        m_Newest->ChangeText(m_NewestAmount.GetBigNumberFormat());
        return;
    }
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
