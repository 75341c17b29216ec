#include "world/buildings/BuildingsScene.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Models.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "presentation/camera/FollowTargetScript.h"
#include "presentation/models/ItemModels.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "presentation/sound/ModelSounds.h"
#include "presentation/speech/SpeechBubbleSpawner.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/buildings/Building_DataScript.h"
#include "world/buildings/Building_InteractionScript.h"
#include "world/buildings/GlobalBuilding.h"
#include "world/raids/TowerBuilder.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {

namespace {

constexpr float kPitch = PrebakedHexData::kPitch;
constexpr float kRowPitch = kPitch * 0.8660254f;
// With half a step more, a building faces the home view.
constexpr float kFacingHome = 150.0f;

BuildingPlacementSettings& AddPlacement(SceneObject& building, int tiles) {
    auto& placement = building.Add<BuildingPlacementSettings>();
    const std::vector<Vec3> centres = FootprintCentres(tiles);
    for (const Vec3& centre : centres)
        placement.m_ActualPositions.push_back(centre - centres.front());
    // The diamond's rows run along z, the island's along x.
    placement.m_InitialRotation = tiles == 4 ? kFacingHome - BuildingPlacementSettings::kTurnStep / 2.0f : kFacingHome;
    placement.m_InitialScale = 1.0f;
    // Effects then share the model's space.
    placement.m_ScaffoldingOffset = -placement.m_InitialRotation;
    placement.m_ScaffoldingPositionOffset = -centres.front();
    return placement;
}

// Each building has its own pace, so that neighbours neither move nor sound as one. One whose model does not move only
// sounds, and takes its pace from a sequence of its own: the game's chance goes on as it does without its sound.
void AddIdleMovement(SceneObject& building, bool moves) {
    constexpr float kSlowest = 0.85f, kFastest = 1.15f;
    constexpr float kGoldenRatio = 0.618034f;
    struct StillBuildings {
        int count = 0;
    };
    auto& animator = building.Add<Animator>();
    animator.AddState("Idle", AnimationClip::Load("building_idle"));
    animator.SetSpeed(
        moves ? Random::Range(kSlowest, kFastest)
              : Lerp(kSlowest, kFastest, std::fmod(float(Local<StillBuildings>().count++) * kGoldenRatio, 1.0f)));
}

void BuildBuilding(SceneObject& building, const ItemModel& item) {
    building.Add<Building_DataScript>();
    building.Add<Building_InteractionScript>().m_Interactable = true;
    building.Add<FollowTargetScript>();
    AddBuildingSounds(building);
    auto& placement = AddPlacement(building, item.tiles);

    SceneObject& model = building.AddChild("Model");
    const Vec3 middle = placement.m_ScaffoldingPositionOffset;
    model.SetLocalPosition(middle);
    MeshRenderer& renderer = Models::AddTo(model, item.recipe, item.variant);
    auto& collider = building.Add<Collider>();
    bool moves = false;
    if (const ModelRef& mesh = renderer.GetModel()) {
        placement.m_MaxHeight = placement.m_IconHeight = mesh->bounds.max.y;
        collider.SetBox({mesh->bounds.min + middle, mesh->bounds.max + middle});
        moves = mesh->joints.size() > 1;
    }
    // Its clip also holds the building's sound at rest, so a building whose model does not move has it too.
    AddIdleMovement(building, moves);

    if (!item.fires.empty())
        AddTowerWeapon(model, item.id);

    // Only where somebody lives, and seldom, or a full island would never stop talking.
    if (item.base.find("BARRACKS") != std::string::npos) {
        auto& speech = building.Add<SpeechBubbleSpawner>();
        speech.m_MinSpawnTime = 60.0f;
        speech.m_MaxSpawnTime = 180.0f;
        speech.m_SpeechBubbleOffset = kUp * placement.m_MaxHeight;
    }

    auto& shader = building.Add<Building_ShaderController>();
    shader.m_Renderers = {renderer};
    shader.m_Shadows = {model.Find("Shadow")};
}

// Whatever is neither in the catalogue nor of a season is sold for Gems.
bool IsSoldForGems(const ItemModel& item) {
    return item.id.starts_with("PLK_") && std::ranges::count(GlobalBuilding::m_SeasonalBuilding, item.id) == 0;
}

} // namespace

std::vector<Vec3> FootprintCentres(int tiles) {
    constexpr float kHalf = kPitch / 2.0f;
    constexpr float kThird = kRowPitch / 3.0f;
    switch (tiles) {
    case 2:
        return {{-kHalf, 0.0f, 0.0f}, {kHalf, 0.0f, 0.0f}};
    case 3:
        return {{-kHalf, 0.0f, kThird}, {kHalf, 0.0f, kThird}, {0.0f, 0.0f, -2.0f * kThird}};
    case 4:
        return {{0.0f, 0.0f, kHalf}, {0.0f, 0.0f, -kHalf}, {-kRowPitch, 0.0f, 0.0f}, {kRowPitch, 0.0f, 0.0f}};
    default:
        return {Vec3(0.0f)};
    }
}

void RegisterBuildingTemplates() {
    for (const ItemModel& item : ItemModels::Buildings())
        Templates::Register((item.id.starts_with("BUILD") ? "Buildings/" : "PLK_PLK/Buildings/") + item.id,
                            [&item](SceneObject& building) { BuildBuilding(building, item); });
}

void AddBuildings(SceneObject& root) {
    auto& manager = root.AddChild("BuildingDataManager").Add<BuildingDataManager>();
    for (const ItemModel& item : ItemModels::Buildings())
        if (IsSoldForGems(item))
            manager.m_GemBuildingList.push_back(item.id);
}

} // namespace plink
