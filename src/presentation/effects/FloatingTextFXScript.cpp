#include "presentation/effects/FloatingTextFXScript.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace plink {

void FloatingTextFXScript::SetText(std::string_view text) {
    m_TextLabel->SetText(text);
    m_TextLabel->SetAnchoredPosition({Random::Range(-m_Scatter, m_Scatter), 0.0f});
    m_TextLabel->SetOpacity(1.0f);
    m_TimeElapsed = 0.0f;
}

void FloatingTextFXScript::SetText(std::string_view text, bool) {
    SetText(text);
    Owner().SetLocalPosition(Vec3(0.0f));
    Owner().SetActive(true);
}

void FloatingTextFXScript::OnFrame() {
    Owner().SetLocalPosition(Owner().LocalPosition() + kUp * (m_FloatSpeed * Time::Delta()));
    m_TextLabel->SetOpacity(1.0f - m_TimeElapsed / m_Lifetime);
    if (m_TimeElapsed >= m_Lifetime) {
        m_IsAlive = false;
        m_TimeElapsed = 0.0f;
        Owner().SetActive(false);
    }
    m_TimeElapsed += Time::Delta();
}

} // namespace plink
