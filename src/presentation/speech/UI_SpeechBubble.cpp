/*
 * Builds the bubble's picture in the world and runs its short life. OnCreate registers it with
 * SpeechBubbleManager, Initialize then sets its anchor, lifetime and icon, and OnFrame scales it
 * and counts the lifetime down. A press pays first and then ends the bubble; running out of time
 * ends it without pay. Both ways go through End, which is what makes a troop available again.
 */
#include "presentation/speech/UI_SpeechBubble.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/templates/TemplateDataManager.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/effects/FloatingTextPoolManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/speech/SpeechBubbleManager.h"

namespace plink {

namespace {

constexpr float kWorldSize = 1.25f;
constexpr float kCanvasSize = 128.0f;
// Nearer to the camera than this, a bubble keeps its size on the screen, or it would dwarf a troop that is viewed.
constexpr float kFullSizeDistance = 12.0f;

bool IsSeason() {
    return Global_GameSettings::Instance()->m_CurrentSeason != CurrentSeason::DEFAULT;
}

} // namespace

void UI_SpeechBubble::Build(SceneObject& root) {
    auto& bubble = root.Add<UI_SpeechBubble>();
    for (const std::string& path : Pictures::List("effects/speech/"))
        bubble.m_SpeechSprite.push_back(Pictures::Find(path));

    // The object is at the tip of the bubble's tail. A finger pops it anywhere on its picture, which is where the
    // player sees it, and the touch goes no further: to the island, or a troop behind it.
    bubble.m_Body = root.AddChild("Body");
    // Raising the centre by half the bubble's size, 0.625, puts the lower edge at the body's
    // origin. Scaling the body then leaves the tail's tip where it is.
    SceneObject& middle = bubble.m_Body->AddChild("Middle");
    middle.SetLocalPosition(kUp * (kWorldSize / 2.0f));
    auto& canvas = middle.Add<Canvas>();
    // The second value is world units for each canvas unit: 1.25 / 128 is about 0.0098, so the
    // 128-unit canvas is 1.25 wide in the world.
    canvas.SetInWorld(Vec2(kCanvasSize), kWorldSize / kCanvasSize);
    Image& balloon = kit::AddImage({canvas, "Balloon"}, "effects/bubble");
    balloon.SetTakesTouches(true);
    kit::AddPopIn(balloon.Owner());
    bubble.m_DisplayImage = kit::AddIcon({balloon, "Icon", At::Center(70, 70).Moved(0, 11)});
    kit::AddPulse(bubble.m_DisplayImage->Owner());
}

void UI_SpeechBubble::Initialize(SceneObject& anchor, float lifeTime, bool isTroop) {
    m_Anchor = anchor;
    m_SpeechBubbleLifetime = lifeTime;
    m_IsTroop = isTroop;
    m_DisplayImage->SetPicture(IsSeason() ? Global_GameSettings::Instance()->GetSeasonalSprite()
                                          : m_SpeechSprite[Random::Range(0, int(m_SpeechSprite.size()))]);
}

void UI_SpeechBubble::OnCreate() {
    SpeechBubbleManager::Instance()->AddSpeechBubble(*this);
}

void UI_SpeechBubble::OnFrame() {
    const float distance = glm::distance(Owner().Position(), Camera::Main()->Owner().Position());
    // At a distance of 6 the scale is 0.5, and from 12 on it stays at 1.
    m_Body->SetLocalScale(std::min(distance / kFullSizeDistance, 1.0f));

    m_SpeechBubbleLifetime -= Time::Delta();
    if (m_SpeechBubbleLifetime <= 0.0f)
        End();
}

void UI_SpeechBubble::OnDestroy() {
    // The manager may be gone before the bubble when a scene is taken down.
    if (SpeechBubbleManager::HasInstance())
        SpeechBubbleManager::Instance()->RemoveSpeedBubble(*this);
}

void UI_SpeechBubble::OnPointerDown(const PointerEvent&) {
    // The season is read at the press, not remembered from Initialize.
    IsSeason() ? PaySeasonalCurrency() : PayRudar();
    SoundInterface::Forward(&SoundMusicManager::PlayUISpawnTroop);
    SpawnEffect(TemplateDataManager::Instance()->m_FXTroopSpawn, Owner().Position());
    GlobalEvents::SendAchievementProgressEvent("PLK_SPEECH", 1);
    GlobalEvents::SendDailyAchievementProgressEvent("DAILYQUEST_004");
    End();
}

void UI_SpeechBubble::PaySeasonalCurrency() const {
    const RudarGenerationManager& income = *RudarGenerationManager::Instance();
    // The boost multiplies what the premium troop has already doubled: a base of 1 with the troop
    // and a boosted rate of 3 pays 6. Without a boost the factor is 1.
    const int amount = SpeechBubbleManager::Instance()->GetCandyCaneAmount() *
                       (income.IsCurrentVaziRateBoosted() ? income.GetLastBoostedRateValueInt() : 1);
    UserAccountManager::Instance()->IncrementSeasonalCurrency(amount);
    // Limits the burst to as many particles as the amount paid.
    if (const SceneObject* effect = SpawnEffect(TemplateDataManager::Instance()->m_FXCandyCane, Owner().Position()))
        effect->Get<ParticleSystem>()->m_Settings.maxParticles = amount;
}

void UI_SpeechBubble::PayRudar() const {
    RudarGenerationManager& income = *RudarGenerationManager::Instance();
    // With the default multiplier of 5, a bubble pays five times the active rate at the moment of
    // the press.
    const PlinkNumber amount = income.GetFinalActiveRate() * SpeechBubbleManager::Instance()->m_TapMultiplierAmount;
    income.IncrementRudar(amount, false);
    FloatingTextPoolManager::Instance()->SpawnSpeechTextFromPool(Owner(), amount.GetBigNumberFormat());
}

void UI_SpeechBubble::End() {
    // A building must not go on the troop list, because a wave reads Troop_DataScript from
    // whatever it picks. The anchor is null if the troop has gone, and ReAddTroop ignores that.
    if (m_IsTroop)
        SpeechBubbleManager::Instance()->ReAddTroop(m_Anchor.Get());
    Owner().Destroy();
}

} // namespace plink
