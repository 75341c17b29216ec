#include "presentation/effects/FloatingTextPoolManager.h"

#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/speech/UI_SpeechBubbleFloatingTextFX.h"

namespace plink {

void FloatingTextPoolManager::OnStart() {
    m_TextFXScript.Fill(m_FloatingTextTemplate, *m_FloatingTextAnchor, m_NoOfTextInPool);
    m_SpeechBubbleFloatingFXQueue.Fill(m_SpeechBubbleFloatingTextTemplate, Owner(), m_NoOfSpeechTextInPool);
}

void FloatingTextPoolManager::SpawnFromPool(const std::string& textAmount) {
    if (FloatingTextFXScript* text = m_TextFXScript.Take()) {
        text->Owner().SetPosition(m_FloatingTextAnchor->Position());
        text->SetText(textAmount);
    }
}

void FloatingTextPoolManager::SpawnSpeechTextFromPool(const SceneObject& spawnPosition, const std::string& textAmount) {
    if (UI_SpeechBubbleFloatingTextFX* text = m_SpeechBubbleFloatingFXQueue.Take()) {
        text->Init(textAmount);
        text->Owner().SetPosition(spawnPosition.Position());
    }
}

} // namespace plink
