#pragma once

#include "foundation/Singleton.h"
#include "presentation/effects/EffectPool.h"

namespace plink {

class FloatingTextFXScript;
class UI_SpeechBubbleFloatingTextFX;

// The pools of amounts that rise from the HQ when Rudar are earned, and from a speech bubble when it is tapped.
class FloatingTextPoolManager : public Singleton<FloatingTextPoolManager> {
public:
    void SpawnFromPool(const std::string& textAmount);
    void SpawnSpeechTextFromPool(const SceneObject& spawnPosition, const std::string& textAmount);

    void OnStart() override;

    ObjectTemplate m_FloatingTextTemplate;
    Handle<SceneObject> m_FloatingTextAnchor;
    int m_NoOfTextInPool = 20;
    ObjectTemplate m_SpeechBubbleFloatingTextTemplate;
    int m_NoOfSpeechTextInPool = 5;

private:
    EffectPool<FloatingTextFXScript> m_TextFXScript;
    EffectPool<UI_SpeechBubbleFloatingTextFX> m_SpeechBubbleFloatingFXQueue;
};

} // namespace plink
