/*
 * Registers a template for each facility in the item list, plus a placeholder. A facility is an
 * outer object with the triggered clips and a child that holds only a recipe. The child's OnStart
 * turns the recipe into a model and adds the idle clip.
 */
#include "presentation/models/FacilityModel.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Models.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "presentation/models/ItemModels.h"

namespace plink {

namespace {

// The whole facility bounces, while the model below it has an animator of its own and goes on undisturbed.
void BuildFacility(SceneObject& facility, const ItemModel& item) {
    auto& animator = facility.Add<Animator>();
    animator.AddState("Rest");
    for (const auto& [state, clip] : {std::pair("Spawn", "facility_spawn"), {"LevelUp", "facility_level_up"}}) {
        animator.AddState(state, AnimationClip::Load(clip));
        // State and trigger share one name, and either clip can start from whatever state is
        // current.
        animator.AddTransition(Animator::kAnyState, state).OnTrigger(state);
    }
    facility.AddChild("Model").Add<FacilityModel>().m_Recipe = item.recipe;
}

} // namespace

void FacilityModel::OnStart() {
    Models::AddTo(Owner(), m_Recipe);
    Owner().Add<Animator>().AddState("Idle", AnimationClip::Load("building_idle"));
}

void RegisterFacilityTemplates() {
    // The lambda keeps a reference to the item, so the list must outlive the templates.
    for (const ItemModel& item : ItemModels::Facilities())
        Templates::Register("Facilities/" + item.id, [&item](SceneObject& facility) { BuildFacility(facility, item); });
    Templates::Register("Facilities/Placeholder",
                        [](SceneObject& site) { Models::AddTo(site, "facilities/placeholder"); });
}

} // namespace plink
