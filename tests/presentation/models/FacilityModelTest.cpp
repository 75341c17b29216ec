/*
 * Activates one facility and follows its model from absence through a spring-up to motion. It
 * first checks that the manager's facilities match the model table in number and order and that
 * only the construction meshes have renderers.
 */
#include "economy/facilities/FacilitiesManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/models/ItemModels.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using FacilityModelTest = GameTest;

TEST_F(FacilityModelTest, AModelIsBuiltWhenItsFacilityIsAndThenSpringsUpAndMoves) {
    Play("begin");
    FacilitiesManager& manager = *FacilitiesManager::Instance();
    ASSERT_EQ(manager.m_OriginalFacilities.size(), ItemModels::Facilities().size());
    for (std::size_t i = 0; i < manager.m_OriginalFacilities.size(); ++i) {
        EXPECT_EQ(manager.m_OriginalFacilities[i]->Name(), ItemModels::Facilities()[i].id) << "icons go by this order";
        EXPECT_FALSE(manager.m_OriginalFacilities[i]->GetInChildren<MeshRenderer>());
        EXPECT_TRUE(manager.m_ConstructionMeshes[i]->GetInChildren<MeshRenderer>());
    }

    constexpr int kGoldMine = 1;
    manager.ActivateFacility(kGoldMine, 0, 1, true);
    Play("wait 0.05");
    const MeshRenderer* renderer = manager.m_OriginalFacilities[kGoldMine]->GetInChildren<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->GetModel());
    EXPECT_EQ(renderer->GetModel()->name, "facilities/goldmine");
    const SceneObject& body = *renderer->Owner().Parent();
    // The body is caught early, still below 0.8 of its height; a second later it must have settled
    // at 1.
    EXPECT_LT(body.LocalScale().y, 0.8f);

    Play("wait 1");
    EXPECT_FLOAT_EQ(body.LocalScale().y, 1.0f);
    // The y part of the turned up vector is the cosine of the tilt, so below 0.9 means the wheel
    // leans more than about 26 degrees.
    EXPECT_LT((renderer->Owner().Find("wheel")->LocalRotation() * kUp).y, 0.9f);
}

} // namespace
} // namespace plink
