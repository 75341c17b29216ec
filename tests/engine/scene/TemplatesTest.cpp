/*
 * Checks that a registered template is found only by its exact path, and that an unknown path
 * gives an empty template which instantiates to nothing.
 */
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using TemplatesTest = EngineTest;

TEST_F(TemplatesTest, APathFindsItsTemplateAndAnyOtherReadsAsNone) {
    Templates::Register("Prefab/UI/Card", [](SceneObject& root) { root.AddChild("Face"); });
    const ObjectTemplate card = Templates::Find("Prefab/UI/Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card.name, "Card");
    const SceneObject* made = Instantiate(card);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Card");
    EXPECT_NE(made->Find("Face"), nullptr);

    const int objects = Scenes::ActiveRoot().ChildCount();
    // Near misses: a longer name, a parent folder, the bare name, another case and no path at all.
    for (const char* path : {"Prefab/UI/Cards", "Prefab/UI", "Card", "prefab/ui/card", ""}) {
        EXPECT_FALSE(Templates::Find(path)) << path;
        EXPECT_EQ(Instantiate(Templates::Find(path)), nullptr) << path;
    }
    EXPECT_EQ(Scenes::ActiveRoot().ChildCount(), objects);
}

} // namespace
} // namespace plink
