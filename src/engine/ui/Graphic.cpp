/*
 * Works out a tint fade from the clock whenever it is asked for, so no frame update has to advance
 * it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"

namespace plink {

void Graphic::CrossFadeTint(Color target, float seconds, bool includeAlpha) {
    // Taken before the fields below change, so a new fade goes on from where a running one stands.
    m_TintFrom = Tint();
    m_TintTo = includeAlpha ? target : target.WithAlpha(m_TintFrom.a);
    m_FadeStart = Time::SinceStart();
    m_FadeSeconds = seconds;
}

Color Graphic::Tint() const {
    const float elapsed = float(Time::SinceStart() - m_FadeStart);
    return elapsed >= m_FadeSeconds ? m_TintTo : Lerp(m_TintFrom, m_TintTo, elapsed / m_FadeSeconds);
}

} // namespace plink
