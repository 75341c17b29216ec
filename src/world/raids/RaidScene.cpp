/*
 * Puts the raid together from its parts. RegisterRaidTemplates makes the ship, the shots and the
 * banner known under their paths, and AddRaids creates the manager that spawns the ships, with its
 * countdown, its strength bands and its spawn ranges. The ship's flight limits and the manager's
 * spawn ranges are set in separate functions but have to fit each other.
 */
#include "world/raids/RaidScene.h"

#include "economy/TableRow.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Models.h"
#include "engine/input/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/kit/Kit.h"
#include "hud/HudScene.h"
#include "presentation/speech/UI_SpeechBubbleFloatingTextFX.h"
#include "world/raids/AI_AirPirateAttack.h"
#include "world/raids/RaidEffects.h"
#include "world/raids/RareEventManager.h"
#include "world/raids/RareSpawnScript.h"
#include "world/raids/UI_PirateBannerScript.h"
#include "world/raids/UI_PirateTimer.h"
#include "world/troops/TroopBuilder.h"
#include "world/troops/Troop_Controller_Dummy.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {

namespace {

// Well beyond the hull, since it is a moving target for a hurried finger.
constexpr float kShipTouchRadius = 1.45f;

Widget& AddHealthBar(SceneObject& ship) {
    using namespace kit;
    SceneObject& object = ship.AddChild("HealthBar");
    auto& canvas = object.Add<Canvas>();
    // At 0.01 the canvas of 160 by 26 measures 1.6 by 0.26 before the model's scale.
    canvas.SetInWorld({160.0f, 26.0f}, 0.01f);
    object.SetLocalPosition(kUp * 2.4f);
    AddCard({canvas, "Track"}, Surface::Plain).SetColor(kInk);
    // Leaves a rim of 6 on every side of the track: 6 + 148 + 6 is 160, and 6 + 14 + 6 is 26.
    Image& fill = Spot(canvas, "Health", At::MiddleLeft(148, 14).Moved(6, 0)).Add<Image>();
    fill.SetSolid(true);
    fill.SetColor(kRed);
    return fill;
}

void BuildPirateShip(SceneObject& root) {
    SceneObject& model = AddTroopModel(root, "raids/pirate_ship", {});
    root.Add<Troop_DataScript>(TroopSettings::Of(RareEventManager::kPirateName));
    root.Add<Troop_Controller_Dummy>();
    AddFlyerAnimator(root);
    // The collider is measured in the root's own space, so dividing by the scale keeps its size in
    // the world: at a scale of 0.5 the radius becomes 2.9 and still covers 1.45. The scale must be
    // uniform and not zero.
    const float scale = root.LocalScale().x;
    root.Add<Collider>().SetSphere(kUp * 0.6f / scale, kShipTouchRadius / scale);

    // The circle just fits the home view.
    auto& flight = root.Add<AI_AirPirateAttack>();
    flight.m_DestinationDistanceMagnitudeFromCenter = 5.0f;
    flight.m_PatrolDistanceMagnitudeFromCenterMax = 7.0f;
    flight.m_PatrolTurnRadius = 1.6f;
    flight.m_MinHeight = 2.0f;
    flight.m_MaxHeight = 4.0f;

    auto& ship = root.Add<RareSpawnScript>();
    ship.m_TapFX = {RaidEffects::AddHitSparks(model), RaidEffects::AddHitSplinters(model)};
    ship.m_PsysEmissionCount = 3;
    ship.m_HealthBar = AddHealthBar(model);
    ship.m_FloatingText = {"Loot", UI_SpeechBubbleFloatingTextFX::Build};
    ship.m_DeathFX = RaidEffects::ShipExplosion();
    ship.m_EscapeFX = RaidEffects::ShipEscape();
}

} // namespace

void RegisterRaidTemplates() {
    Templates::Register(TroopTemplatePath(RareEventManager::kPirateName), BuildPirateShip);
    // Only the build function is taken from the template, so the shot is found under this path and
    // not under the name it was given in RaidEffects.
    Templates::Register("Effects/FXPirateCannonFire", RaidEffects::Cannonball().build);
    Templates::Register("Effects/LightningChain", RaidEffects::Lightning().build);
    Templates::Register(std::string(RareEventManager::kBannerPath), UI_PirateBannerScript::Build);
}

void AddRaids(SceneObject& root) {
    auto& raids = root.AddChild("RareEventManager").Add<RareEventManager>();
    raids.m_PirateTimer = UI_PirateTimer::AddTo(FindHud(root));
    // The braces guarantee that the columns are read from left to right: lowest and highest HQ
    // level, lowest and highest ship count, taps to kill. The order of the rows counts too, since
    // the first band that fits is used.
    for (TableRow& row : TableRow::Load("tables/pirate_bands.tsv"))
        raids.m_PirateData.push_back({row.NextInt(), row.NextInt(), row.NextInt(), row.NextInt(), row.NextFloat()});

    // Close enough to sail into view within seconds, and above the roofs.
    raids.m_PirateSpawnRadiusMin = 9.0f;
    // Both radii lie outside the patrol circle of 7, so the ships come in from beyond it.
    raids.m_PirateSpawnRadiusMax = 10.5f;
    raids.m_PirateSpawnHeightMin = 2.6f;
    raids.m_PirateSpawnHeightMax = 3.2f;
    // Added to the heights above, this gives 2.1 to 3.7, which stays within the flight limits of 2
    // and 4.
    raids.m_PirateIndividualHeightOffsetMin = -0.5f;
    raids.m_PirateIndividualHeightOffsetMax = 0.5f;
}

} // namespace plink
