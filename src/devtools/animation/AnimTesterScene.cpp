/*
 * Builds the two stages of the animation tester: a camera, a floor, labels and a tester component,
 * with the item models as the tester's children. Each model is made from a template that is first
 * stored in the tester, which later finds it by name to remake a model that was destroyed. The
 * order in which models are added is the order in which the tester steps through them.
 */
#include "devtools/animation/AnimTesterScene.h"

#include "devtools/animation/Ruvo_AnimTester.h"
#include "devtools/stage/ToolStage.h"
#include "devtools/stage/ToolWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "presentation/models/ItemModels.h"
#include "presentation/sound/Audio_BuildingData.h"
#include "presentation/sound/Audio_DataController.h"
#include "world/raids/TowerComponent.h"

namespace plink {

using namespace kit;

namespace {

using Items = std::vector<const ItemModel*>;

// These keys have to match those that Ruvo_AnimTester::GetKeyboardInput polls.
constexpr const char* kHelp = "1-6 play a clip, up and down change the model, left and right turn it.\n"
                              "M walk, N stop, P towers fire, L towers die, K alert.";
constexpr float kTowerRemovalSeconds = 1.0f;
constexpr int kColumns = 3;
constexpr float kSpacing = 1.5f;

// The first variant of each item that passes the test.
Items Plainest(const std::vector<ItemModel>& items, const std::function<bool(const ItemModel&)>& wanted) {
    // Only the last item kept is compared, so the variants of one base must stand together: bases
    // A, A, B give A, B, but A, B, A gives all three. The pointers lead into the given list, which
    // has to outlive them.
    Items found;
    for (const ItemModel& item : items)
        if (wanted(item) && (found.empty() || found.back()->base != item.base))
            found.push_back(&item);
    return found;
}

Items Troops(std::string_view moves) {
    return Plainest(ItemModels::Troops(), [moves](const ItemModel& item) { return item.moves == moves; });
}

// An item that fires nothing counts as a building, and one with an entry in fires as a tower.
Items Buildings(bool towers) {
    return Plainest(ItemModels::Buildings(), [towers](const ItemModel& item) { return item.fires.empty() != towers; });
}

// In the game a dead tower only turns invisible. Here it goes, so that the tester brings it back.
void RemoveOnDeath(SceneObject& model, TowerComponent& tower) {
    const auto remove = [&tower, &model] { tower.CallLater(kTowerRemovalSeconds, {&model, &SceneObject::Destroy}); };
    tower.m_Top->Get<Animator>()->On("KillUnit", {&tower, remove});
}

// Nothing alerts a building on the island, where one without moving parts has no animator at all.
void AddAlertState(SceneObject& building) {
    if (!building.Get<Animator>())
        building.Add<Animator>().AddState("Idle", AnimationClip::Load("building_idle"));
    Animator& animator = *building.Get<Animator>();
    animator.AddState("Alert", AnimationClip::Load("building_alert"));
    animator.AddTransition("Idle", "Alert").OnTrigger("Alert");
    animator.AddTransition("Alert", "Idle").AtEnd();
}

ObjectTemplate TestModel(const ItemModel& item) {
    // The exhibit is captured by value, so the template can build the model again at a later time.
    return {item.id, [exhibit = ExhibitOfItem(item.id)](SceneObject& model) {
                exhibit.build(model);
                if (model.Get<Audio_BuildingData>())
                    AddAlertState(model);
                if (auto* tower = model.GetInChildren<TowerComponent>(); tower && tower->m_Top)
                    RemoveOnDeath(model, *tower);
            }};
}

// The reference from emplace_back is used up within this statement, before another template can
// make the vector move its elements.
SceneObject& AddModel(Ruvo_AnimTester& tester, const ItemModel& item) {
    return *Instantiate(tester.m_ModelTemplates.emplace_back(TestModel(item)), &tester.Owner());
}

// Models face +z, so the camera stands on that side.
Ruvo_AnimTester& AddTester(SceneObject& root, Ruvo_AnimTester::Mode mode, float distance) {
    // The direction has length 1, since 0.36 + 0.64 = 1, so distance is the true length of the
    // offset: 6.5 gives (0, 3.9, 5.2).
    AddStageCamera(root, Vec3(0.0f, 0.6f, 0.8f) * distance, kUp * 0.4f).Owner().Add<Audio_DataController>();
    AddStageFloor(root, 4);
    auto& tester = root.AddChild("Ruvo_AnimTester").Add<Ruvo_AnimTester>();
    tester.testType = mode;

    Widget& heading = AddStageHeading(root, "Animation tester", kHelp);
    tester.UI_Texts[1] = AddLabel({heading, "Mode", At::Top(kFit)}, kBody);
    Widget& lines = AddColumn({AddCanvas(root, "Model", kToolOrder), "Lines", At::Bottom(kFit).Inset(kScreenMargin)});
    tester.UI_Texts[3] = AddLabel({lines, "Name", At::Top(kFit)}, kOverIsland);
    tester.animFrame = AddLabel({lines, "Playing", At::Top(kFit)}, kOverIslandSmall);
    tester.animName = AddLabel({lines, "Clips", At::Top(kFit)}, kOverIslandSmall);
    return tester;
}

} // namespace

void BuildSingularAnimTesterScene(SceneObject& root) {
    Ruvo_AnimTester& tester = AddTester(root, Ruvo_AnimTester::Mode::Singular, 6.5f);
    for (const Items& group : {Troops("ground"), Troops("mixed"), Troops("air"), Buildings(false), Buildings(true)})
        for (const ItemModel* item : group)
            AddModel(tester, *item);
}

void BuildMultiplesAnimTesterScene(SceneObject& root) {
    Ruvo_AnimTester& tester = AddTester(root, Ruvo_AnimTester::Mode::Multiples, 13.5f);
    const Items rows[] = {Buildings(false), Buildings(true), Troops("air"), Troops("ground")};
    // Columns stand at x = -1.5, 0 and 1.5 and rows at z = -2.25 to 2.25, with the ground troops
    // nearest the camera. A group of fewer than three items makes at() throw.
    for (int row = 0; row < int(std::size(rows)); ++row)
        for (int column = 0; column < kColumns; ++column)
            AddModel(tester, *rows[row].at(column)).SetPosition(Vec3(column - 1, 0.0f, row - 1.5f) * kSpacing);
}

} // namespace plink
