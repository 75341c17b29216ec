/*
 * Checks the models and icons of the game's items against limits on likeness, reach, height,
 * joints and triangle count. ModelOf turns an item's recipe and variant into a model, and the
 * tests measure it in two ways. OutlineOf renders it to a bit mask, and Overlap compares two masks
 * to find shapes that are too alike. Reach carries the vertices into model space, and DistanceFrom
 * tells how far each lies from the tile centres. Most limits are checked with EXPECT, so one run
 * reports many offending items by their id.
 */
#include "presentation/models/ItemModels.h"

#include "engine/assets/Models.h"
#include "engine/assets/Pictures.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ModelIcon.h"
#include "support/EngineTest.h"
#include "world/buildings/BuildingsScene.h"

#include <fmt/format.h>

#include <bitset>

namespace plink {
namespace {

// The side of the square that models are rendered to; an Outline holds 48 * 48 = 2304 bits, so the
// rendered size and the bitset must change together.
constexpr int kOutlinePixels = 48;
// Two models count as alike if they cover this share of the same pixels from every side.
constexpr float kAlike = 0.9f;

// How far from the line between its tiles' centres a building may stand, and how far its upper parts may reach.
constexpr float kGroundHeight = 0.12f;
constexpr float kGroundReach = 0.425f;
constexpr float kRoofReach = 0.48f;
constexpr float kIsletRadius = 0.725f;

using Outline = std::bitset<kOutlinePixels * kOutlinePixels>;

// Copies the lists in a fixed order, so where several items share a base, the earliest one here
// stands for it in the shape test.
std::vector<ItemModel> AllItems() {
    std::vector<ItemModel> all;
    for (const auto* list : {&ItemModels::Troops(), &ItemModels::Buildings(), &ItemModels::Facilities()})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

ModelRef ModelOf(const ItemModel& item) {
    return Models::Find(item.recipe, item.variant);
}

// Neither colour nor size shows in it.
Outline OutlineOf(const ModelRef& model, float yaw, float pitch) {
    // The drawn outline is turned off, so that it does not thicken the silhouettes and make them
    // more alike.
    const Bitmap bitmap = RenderModelIcon(model, {.size = kOutlinePixels, .yaw = yaw, .pitch = pitch, .outline = 0});
    Outline outline;
    // The bitset's index operator checks no bounds, so the bitmap may have at most as many pixels
    // as the Outline has bits. A pixel counts once it is at least half opaque.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        outline[i] = bitmap.pixels[i].a >= 128;
    return outline;
}

// Shared pixels divided by the pixels set in either: 900 shared out of 1000 gives 0.9, which
// already counts as alike. At least one outline must have a pixel set, or this divides zero by
// zero.
float Overlap(const Outline& a, const Outline& b) {
    return float((a & b).count()) / float((a | b).count());
}

// How far a point lies, seen from above, from the nearest line between two of the centres.
float DistanceFrom(const std::vector<Vec3>& centres, Vec3 point) {
    point.y = 0.0f;
    // Starting from the first centre covers a footprint of one tile, for which the loops below
    // find no pair. The list must not be empty.
    float nearest = glm::distance(point, centres.front());
    for (const Vec3& a : centres) {
        for (const Vec3& b : centres) {
            // A line from a centre to itself has no length, and the projection below would divide
            // by zero.
            if (a == b)
                continue;
            // The clamp keeps the nearest point between the two centres. For centres at x = 0 and
            // x = 1 and a point at (1.3, 0, 0.4), 1.3 becomes 1 and the distance is 0.5.
            const float along = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(point, glm::mix(a, b, along)));
        }
    }
    return nearest;
}

// The greatest such distance of the model's parts that are lower than the height.
float Reach(const Model& model, const std::vector<Vec3>& centres, float height = INFINITY) {
    // Stays at zero if no vertex is below the height. Vertex positions are relative to their
    // joint, so each goes through the joint's matrix before it is measured.
    float reach = 0.0f;
    for (const ModelVertex& vertex : model.vertices)
        if (vertex.height < height)
            reach = std::max(reach,
                             DistanceFrom(centres, model.joints[vertex.joint].toModel * Vec4(vertex.position, 1.0f)));
    return reach;
}

// Exactly one: a name given to two joints fails as well as a missing one.
bool HasJoint(const Model& model, std::string_view name) {
    return std::ranges::count(model.joints, name, &ModelJoint::name) == 1;
}

using ItemModelsTest = EngineTest;

TEST_F(ItemModelsTest, EveryItemHasAnIconOfItsOwn) {
    ItemModels::RegisterIcons();
    std::vector<std::string> paths;
    for (const ItemModel& troop : ItemModels::Troops())
        paths.push_back("UnitIcons/" + troop.id);
    for (const ItemModel& building : ItemModels::Buildings())
        paths.push_back("BuildingIcons/" + building.id);
    // Facility icons go by position rather than id, counted from 1 with two digits: FAC_01 to
    // FAC_25. That is why FAC_00 and FAC_26 must not be found below.
    for (std::size_t number = 1; number <= ItemModels::Facilities().size(); ++number)
        paths.push_back(fmt::format("FacilityIcons/FAC_{:02}", number));
    ASSERT_EQ(paths.size(), 289u + 248u + 25u);

    // Keyed by a hash of the painted bytes, which keeps the path of the first icon with that look
    // for the failure message.
    std::map<std::size_t, std::string> pathByPixels;
    for (const std::string& path : paths) {
        const Picture icon = Pictures::Find("UI/UIAssets/" + path);
        if (!icon) {
            ADD_FAILURE() << path << " is missing";
            continue;
        }
        const std::vector<Pixel> pixels = icon.Paint().pixels;
        EXPECT_GT(std::ranges::count(pixels, 255, &Pixel::a), std::ssize(pixels) / 10) << path << " is blank";
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel));
        const auto [first, isNew] = pathByPixels.emplace(std::hash<std::string_view>()(bytes), path);
        EXPECT_TRUE(isNew) << path << " looks the same as " << first->second;
    }
    for (const char* unknown : {"FAC_00", "FAC_26", "FAC_", "01"})
        EXPECT_FALSE(Pictures::Find(std::string("UI/UIAssets/FacilityIcons/") + unknown)) << unknown;
}

TEST_F(ItemModelsTest, NoTwoBasesHaveTheSameShape) {
    std::map<std::string, std::array<Outline, 3>> bases;
    for (const ItemModel& item : AllItems()) {
        if (bases.contains(item.base))
            continue;
        const ModelRef model = ModelOf(item);
        ASSERT_TRUE(model) << item.id;
        const std::array views{OutlineOf(model, 180.0f, 0.0f), OutlineOf(model, 90.0f, 0.0f),
                               OutlineOf(model, 150.0f, 45.0f)};
        // Bases are too alike only if they match from all three sides, hence the smallest overlap:
        // 0.95, 0.92 and 0.7 pass because of the 0.7.
        for (const auto& [base, others] : bases)
            EXPECT_LT(
                std::min({Overlap(views[0], others[0]), Overlap(views[1], others[1]), Overlap(views[2], others[2])}),
                kAlike)
                << item.base << " is like " << base;
        // Stored after the comparison, or the base would be compared with itself and overlap
        // fully.
        bases[item.base] = views;
    }
}

TEST_F(ItemModelsTest, BuildingsKeepToTheirTilesAndTriangles) {
    for (const ItemModel& item : ItemModels::Buildings()) {
        const ModelRef model = ModelOf(item);
        ASSERT_TRUE(model) << item.id;
        // Near the ground the limit is tighter than for the whole model, so roofs may overhang a
        // little further than walls.
        EXPECT_LE(Reach(*model, FootprintCentres(item.tiles), kGroundHeight), kGroundReach) << item.id;
        EXPECT_LE(Reach(*model, FootprintCentres(item.tiles)), kRoofReach) << item.id;
        EXPECT_LE(model->bounds.min.y, 0.005f) << item.id << " floats";
        EXPECT_LE(model->bounds.max.y, 1.45f) << item.id;
        // The allowance grows with the footprint: 900 triangles for one tile, 1700 for three.
        EXPECT_LE(model->TriangleCount(), 500 + 400 * item.tiles) << item.id;
        // Buildings with nothing to fire need neither joint.
        EXPECT_TRUE(item.fires.empty() || (HasJoint(*model, "top") && HasJoint(*model, "muzzle"))) << item.id;
    }
}

// The clips move a troop by its joints, and the game keeps its shadow below it and walks it along the roads.
TEST_F(ItemModelsTest, TroopsStandOnTheGroundWithABodyAndAShadow) {
    constexpr float kRoadWidth = 0.7f;
    constexpr int kTroopTriangles = 765;
    for (const ItemModel& item : ItemModels::Troops()) {
        const ModelRef model = ModelOf(item);
        ASSERT_TRUE(model) << item.id;
        EXPECT_NEAR(model->bounds.min.y, 0.0f, 0.01f) << item.id;
        EXPECT_TRUE(HasJoint(*model, "body")) << item.id;
        EXPECT_EQ(model->shadows.size(), 1u) << item.id;
        EXPECT_LE(model->TriangleCount(), kTroopTriangles) << item.id;
        // Troops that move in another way than on the ground may be wider than the road.
        EXPECT_TRUE(item.moves != "ground" || model->bounds.Size().x <= kRoadWidth) << item.id;
    }
}

TEST_F(ItemModelsTest, FacilitiesKeepToTheirIsletsAndTriangles) {
    for (const ItemModel& item : ItemModels::Facilities()) {
        const ModelRef model = ModelOf(item);
        ASSERT_TRUE(model) << item.id;
        EXPECT_LE(Reach(*model, {Vec3(0.0f)}, kGroundHeight), kIsletRadius) << item.id;
        EXPECT_LT(model->TriangleCount(), 800) << item.id;
    }
    EXPECT_LT(Models::Find("facilities/placeholder")->TriangleCount(), 150);
}

} // namespace
} // namespace plink
