/*
 * Implements small components that work independently of each other on effects and decorations.
 * The seasonal ones read the current season from the global settings: one shows or hides its
 * object and keeps listening for changes, while the other two swap a particle picture once, at the
 * start, through a shared helper. The rest copy a transform, set a texture variant, toggle a
 * sparkle or show a random object.
 */
#include "presentation/effects/Decorations.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/text/Strings.h"

namespace plink {

namespace {

// False when a season is running but has no picture.
bool ShowSeasonalCurrency(const SceneObject& particles) {
    const Global_GameSettings& settings = *Global_GameSettings::Instance();
    // Outside a season the effect keeps its own picture, and that counts as success, so no error
    // is logged.
    if (settings.m_CurrentSeason == CurrentSeason::DEFAULT)
        return true;
    const Picture currency = settings.GetSeasonalCurrencyTexture();
    if (currency)
        particles.Get<ParticleSystem>()->m_Settings.picture = currency;
    return bool(currency);
}

} // namespace

void FX_Constraint::OnFrame() {
    if (!m_Parent)
        return;
    Owner().SetPosition(m_Parent->Position());
    Owner().SetRotation(m_Parent->Rotation());
}

void UI_FXCardSparkle::SparkleCheck() {
    m_SparkleParticle->SetActive(Strings::Contains(Owner().Name(), "5STAR"));
}

void ColorSelector::ChangeColor(const std::vector<Handle<MeshRenderer>>& renderers, int color) {
    for (const auto& renderer : renderers)
        renderer->m_Material.SetInt("_WhichTexture", color);
}

void SeasonalComponent::OnStart() {
    // Applies the season that is already running, since the event tells only of later changes.
    HandleSeasonChanged();
    GlobalEvents::OnSeasonChanged.Add(this, &SeasonalComponent::HandleSeasonChanged);
}

void SeasonalComponent::OnDestroy() {
    // Removed here and not when the object is hidden, so that an object out of season still hears
    // when its season comes.
    GlobalEvents::OnSeasonChanged.Remove(this, &SeasonalComponent::HandleSeasonChanged);
}

void SeasonalComponent::HandleSeasonChanged() {
    Owner().SetActive(Global_GameSettings::HasInstance() &&
                      Global_GameSettings::Instance()->m_CurrentSeason == m_ActiveSeason);
}

void SeasonalParticleChange::OnStart() {
    if (!ShowSeasonalCurrency(Owner()))
        Logging::LogError("[SeasonalParticleChange] Failed to load texture!");
}

void BubbleSeasonParticleChange::OnStart() {
    ShowSeasonalCurrency(Owner());
}

void RandomizeObjectUnhide::OnEnable() {
    if (m_ObjectList.empty())
        return;
    m_SelectedObject = m_ObjectList[Random::Range(0, int(m_ObjectList.size()))];
    m_SelectedObject->SetActive(true);
}

// Hides the whole list and not just the selected object, so that the next enabling starts with
// none of them shown.
void RandomizeObjectUnhide::OnDisable() {
    for (const auto& object : m_ObjectList)
        if (object)
            object->SetActive(false);
}

} // namespace plink
