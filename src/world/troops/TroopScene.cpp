/*
 * Supplies the builders that make troops and their spawn effect, and fills the scene with what
 * troops need around them. RegisterTroopTemplates hands over one builder for each catalogue item;
 * AddTroops makes the air spheres, the troop manager with its list of gem troops, and the animator
 * manager.
 */
#include "world/troops/TroopScene.h"

#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimatorManager.h"
#include "presentation/effects/Particles.h"
#include "presentation/models/ItemModels.h"
#include "world/troops/AIManager.h"
#include "world/troops/GlobalTroop.h"
#include "world/troops/TroopBuilder.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

namespace {

// The top of a sphere is its centre's y plus its radius: -10 + 13.6 = 3.6 for the island, 4.2 +
// 3.3 = 7.5 for the head.
struct Sphere {
    const char* name;
    Vec3 centre;
    float radius;
};

// The first holds the whole island, and only its flat cap stands out above the roofs. The others hold what is taller.
constexpr Sphere kAirRepulsors[] = {
    {"Island", {0.0f, -10.0f, 0.0f}, 13.6f},
    {"Head", {0.0f, 4.2f, 0.0f}, 3.3f},
    {"Lookout", {4.4f, 2.2f, -3.0f}, 1.6f},
};

void BuildSpawnEffect(SceneObject& root) {
    using namespace particles;
    BuildOneShot(root, {Dust(8, 0.15f), Sparkles(10, 0.7f), Ripple(1.6f)});
}

// Neither bought with Rudar nor of a season.
bool IsSoldForGems(std::string_view techName) {
    // Only m_SeasonalTroop tells a seasonal troop from a gem troop, so a seasonal id that does not
    // begin with TROOP must be listed there, or it counts as sold for gems.
    return !techName.starts_with("TROOP") && std::ranges::count(GlobalTroop::m_SeasonalTroop, techName) == 0;
}

} // namespace

void RegisterTroopTemplates() {
    // The builder holds a reference to the item and not a copy, so the item must outlive every use
    // of the builder.
    for (const ItemModel& item : ItemModels::Troops())
        Templates::Register(TroopTemplatePath(item.id), [&item](SceneObject& root) { BuildTroop(root, item); });
    Templates::Register("Effects/FXTroopSpawn", BuildSpawnEffect);
}

void AddTroops(SceneObject& root) {
    SceneObject& air = root.AddChild("AIManager");
    air.Add<AIManager>();
    for (const Sphere& sphere : kAirRepulsors) {
        SceneObject& object = air.AddChild(sphere.name);
        object.SetLocalPosition(sphere.centre);
        object.Add<AI_AirRepulsor>().m_RepulseRadius = sphere.radius;
    }

    auto& manager = root.AddChild("TroopDataManager").Add<TroopDataManager>();
    for (const ItemModel& item : ItemModels::Troops()) {
        if (IsSoldForGems(item.id))
            manager.m_GemTroopList.push_back(item.id);
    }
    root.AddChild("AnimatorManager").Add<AnimatorManager>();
}

} // namespace plink
