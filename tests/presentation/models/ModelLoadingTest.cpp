#include "engine/assets/Models.h"
#include "engine/assets/Pictures.h"
#include "engine/render/Bitmap.h"
#include "presentation/models/ItemModels.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using ModelLoadingTest = GameTest;

// Of the hundreds of items, a new island shows a handful; the rest are built when they first appear, and an icon only
// when it is drawn.
TEST_F(ModelLoadingTest, AModelIsBuiltWhenItIsFirstShownAndNotAtStart) {
    Play("skip-tutorial\n wait 2");
    const std::size_t atStart = Models::BuiltCount();
    const std::size_t items = ItemModels::Troops().size() + ItemModels::Buildings().size();
    EXPECT_LT(atStart, items / 5);

    const ItemModel& lastTroop = ItemModels::Troops().back();
    const Picture icon = Pictures::Find("UI/UIAssets/UnitIcons/" + lastTroop.id);
    ASSERT_TRUE(icon);
    EXPECT_EQ(Models::BuiltCount(), atStart);
    EXPECT_FALSE(icon.Paint().IsEmpty());
    EXPECT_EQ(Models::BuiltCount(), atStart + 1);
    Models::Find(lastTroop.recipe, lastTroop.variant);
    EXPECT_EQ(Models::BuiltCount(), atStart + 1);
}

} // namespace
} // namespace plink
