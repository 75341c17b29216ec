/*
 * Registers the builders for each skin's two templates and adds the scenery that outlasts a change
 * of skin. RegisterSkinTemplates has to run before IslandSkinManager spawns a skin, because the
 * spawn finds the templates by name. What the builders make carries an IslandSkinComponent and
 * goes at the next despawn event. The lookout and the port are built once and change only their
 * model, through SkinnedModel.
 */
#include "world/skins/SkinsScene.h"

#include "economy/facilities/FacilityData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Models.h"
#include "engine/assets/Pictures.h"
#include "engine/render/ModelIcon.h"
#include "engine/scene/Templates.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "presentation/camera/Camera_Repulsor.h"
#include "presentation/camera/LODController.h"
#include "world/skins/IslandSkinComponent.h"
#include "world/skins/IslandSkinManager.h"
#include "world/skins/MainStructureController.h"
#include "world/skins/PortController.h"
#include "world/skins/SkinnedModel.h"

namespace plink {

namespace {

// The tutorial's camera shots look at these two places.
constexpr Vec3 kLookoutPosition{4.4f, 0.0f, -3.0f};
constexpr Vec3 kPortPosition{-6.0f, -1.0f, 3.5f};

// The direction is the position itself with its height dropped, which keeps the object upright:
// the port at (-6, -1, 3.5) looks along (-6, 0, 3.5). A position with x and z both 0 would give no
// direction.
void StandFacingOutward(SceneObject& object, Vec3 position) {
    object.SetLocalPosition(position);
    object.SetLocalRotation(LookRotation({position.x, 0.0f, position.z}));
}

void AddRepulsor(SceneObject& parent, Vec3 centre, float radius) {
    SceneObject& object = parent.AddChild("CameraRepulsor");
    object.SetLocalPosition(centre);
    object.Add<Camera_Repulsor>().m_RepulseRadius = radius;
}

void BuildIsland(SceneObject& root, IslandSkinEnum skin) {
    // The despawn event reaches the model through this component; without it the old island would
    // stay beside the new one.
    root.Add<IslandSkinComponent>();
    const ModelVariant variant = SkinnedModel::VariantOf(skin);
    Models::AddTo(root, "island/body", variant);
    // One islet for each facility in the settings, placed relative to the island's root.
    for (const FacilityData& facility : Global_GameSettings::Instance()->m_FacilitiesData) {
        SceneObject& islet = root.AddChild("Islet");
        StandFacingOutward(islet, facility.m_Position);
        Models::AddTo(islet, "island/islet", variant);
    }
}

void BuildSurroundings(SceneObject& root, IslandSkinEnum skin) {
    root.Add<IslandSkinComponent>();
    Models::AddTo(root, "island/surroundings", SkinnedModel::VariantOf(skin));
    root.Add<Animator>().AddState("Idle", AnimationClip::Load("island_sky"));
}

void AddLookout(SceneObject& root) {
    SceneObject& lookout = root.AddChild("MainStructure");
    StandFacingOutward(lookout, kLookoutPosition);
    SkinnedModel::AddTo(lookout, "island/lookout");
    lookout.Add<Animator>().AddState("Idle", AnimationClip::Load("island_lookout"));

    auto& controller = lookout.Add<MainStructureController>();
    auto& detail = lookout.Add<LODController>();
    detail.m_LowLODRange = 34.0f;
    // The lookout's model must already be there and contain nodes with these names, as the result
    // of FindBelow is used unchecked.
    for (const char* place : {"place_1", "place_2", "place_3"}) {
        SceneObject& villager = lookout.FindBelow(place)->AddChild("Tiko");
        // The controller switches the outer object and the detail controller is given the inner
        // one, so the two do not work on the same object.
        SceneObject& figure = villager.AddChild("Figure");
        // The list's size serves as the villager's number: 0, 1 and 2 give the levels 1, 2 and 3
        // and the speeds 1.0, 1.15 and 1.3. The append below must therefore come after both uses.
        Models::AddTo(figure, "island/villager", {.level = int(controller.m_SubObjects.size()) + 1});
        const float pace = 1.0f + 0.15f * float(controller.m_SubObjects.size());
        figure.Add<Animator>().AddState("Cheer", AnimationClip::Load("island_cheer")).Speed(pace);
        controller.m_SubObjects.emplace_back(villager);
        detail.m_LowLOD.emplace_back(figure);
    }
}

void AddPort(SceneObject& root) {
    SceneObject& port = root.AddChild("Port");
    StandFacingOutward(port, kPortPosition);
    SkinnedModel::AddTo(port, "island/port");
    auto& animator = port.Add<Animator>();
    animator.AddState("Idle", AnimationClip::Load("island_port"));
    animator.AddState(AnimationClip("Spawn", 0.7f).Scale("", {{0.0f, Vec3(0.0f)}, {0.7f, Vec3(1.0f), Ease::OutBack}}));
    // PortController::ShowPort sets this trigger. From any state the port grows from nothing in
    // 0.7 seconds, then goes on to "Idle".
    animator.AddTransition(Animator::kAnyState, "Spawn").OnTrigger("Spawn");
    animator.AddTransition("Spawn", "Idle").AtEnd();
    port.Add<PortController>();
}

// "ISLANDSKIN_WINTER" is a small island in that skin, and "ISLANDHEADSKIN_SCARF" that head.
Picture MakeSkinPicture(std::string_view id) {
    // "ISLANDHEADSKIN_SCARF" becomes "scarf" and so the model "island/head_scarf". An id without
    // an underscore is kept whole, since npos + 1 wraps to 0.
    const std::string name = Strings::ToLower(id.substr(id.find('_') + 1));
    if (id.starts_with("ISLANDHEADSKIN_"))
        return MakeModelIcon(std::string(id), "island/head_" + name, {}, {.yaw = 196.0f, .pitch = 14.0f});
    return MakeModelIcon(std::string(id), "island/sample", {.tags = {name}});
}

} // namespace

void RegisterSkinTemplates() {
    // Ends at the first number that is no skin, so the enum's values must run on from 0 without a
    // gap.
    for (int index = 0; const auto skin = EnumFromInt<IslandSkinEnum>(index); ++index) {
        const std::string name = NameOf(*skin);
        // The inner brackets make a std::string first; two plain character pointers cannot be
        // added. The lambda copies the skin because the builder runs after this loop has moved on.
        Templates::Register(IslandSkinData::kTemplateFolder + ("ISLAND_" + name),
                            [skin](SceneObject& root) { BuildIsland(root, *skin); });
        Templates::Register(IslandSkinData::kTemplateFolder + ("SURROUNDINGS_" + name),
                            [skin](SceneObject& root) { BuildSurroundings(root, *skin); });
    }
    Pictures::AddSource("UI/UIAssets/Skins/", MakeSkinPicture);
}

void AddIslandScenery(SceneObject& root) {
    SceneObject& island = root.AddChild("Island");
    island.Add<IslandSkinManager>();
    // Centre and radius match, so the top of the sphere just reaches height 0 at the island's
    // middle.
    AddRepulsor(island, {0.0f, -5.2f, 0.0f}, 5.2f);
    AddLookout(root);
    AddPort(root);
}

} // namespace plink
