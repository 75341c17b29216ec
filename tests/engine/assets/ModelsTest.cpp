/*
 * Builds models from short recipe texts and checks what comes out: volume, bounds, joints, colours
 * and error messages. A text goes through ModelBuilder with a variant, which picks lines by level
 * and tag and swaps palette slots, and gives a model of joints and vertices. Vertices are stored
 * relative to their joint, so the helpers first bring them into the model's space. The last two
 * tests go through Models instead, which finds the shipped recipes by name and shares what it
 * built.
 */
#include "engine/assets/Models.h"

#include "engine/assets/recipe/ModelBuilder.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ModelsTest : public EngineTest {
protected:
    // Gives an empty model when the recipe fails, so a test goes on to a failed expectation
    // instead of following a null pointer.
    static Model Build(std::string_view text, const ModelVariant& variant = {}) {
        const ModelRef model = ModelBuilder::BuildFromText("test", text, variant);
        return model ? *model : Model();
    }

    static Vec3 PositionOf(const Model& model, std::uint32_t index) {
        const ModelVertex& vertex = model.vertices[index];
        return model.joints[vertex.joint].toModel * Vec4(vertex.position, 1.0f);
    }

    // Right only if the surface is closed and every triangle faces outward.
    static float VolumeOf(const Model& model) {
        // Each triangle adds the signed volume of the tetrahedron it forms with this point. For a
        // closed surface any point gives the same sum. One at the origin could hide a missing
        // face, since a face whose plane passes through the point adds nothing.
        const Vec3 outside(3.0f, -2.0f, 5.0f);
        float volume = 0.0f;
        for (std::size_t i = 0; i < model.indices.size(); i += 3) {
            const auto corner = [&](int n) { return PositionOf(model, model.indices[i + n]) - outside; };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.0f;
        }
        return volume;
    }

    // Colours are packed as 0xRRGGBB. The set drops duplicates and sorts, so expected colours are
    // listed in ascending order.
    static std::set<std::uint32_t> ColorsOf(const Model& model) {
        std::set<std::uint32_t> colors;
        for (const ModelVertex& vertex : model.vertices)
            colors.insert(vertex.red << 16 | vertex.green << 8 | vertex.blue);
        return colors;
    }
};

TEST_F(ModelsTest, ShapesAreClosedAndFaceOutward) {
    const std::pair<std::string_view, float> cases[] = {
        {"box 1 2 3 round 0", 6.0f},
        {"box 2 round 1 sides 4", 3.93f},
        {"box 1 round 0 taper 1 0", 0.5f},
        {"box 1 round 0 x 2 ry 30 mirror mirrorz", 4.0f},
        {"cyl 1 2 sides 64", 2.0f * kPi},
        {"cyl 1 2 sides 32 arc 90", 0.5f * kPi},
        {"cone 1 3 sides 64", kPi},
        {"ball 1 2 .5 sides 64", 4.0f / 3.0f * kPi},
        {"dome 1 sides 64", 2.0f / 3.0f * kPi},
        {"torus 2 .5 sides 64 32", kPi * kPi},
        {"lathe 1 0 2 0 2 1 1 1 1 0 sides 64", 3.0f * kPi},
        {"rod .5 0 0 0 0 2 0 0 4 0 sides 64", kPi},
        {"extrude 2 0 0 0 2 1 2 1 1 2 1 2 0", 6.0f},
        {"slab 1 0 1 1 2 1 0 sym", 3.0f},
        {"slab 1 0 0 2 0 2 2 0 2 round .1", 3.92f},
    };
    for (const auto& [text, volume] : cases) {
        const Model model = Build(text);
        // Round shapes are built from flat sides and come out slightly too small, hence the 3
        // percent. Copies add up: a box of 1 with both mirrors gives 4.
        EXPECT_NEAR(VolumeOf(model), volume, volume * 0.03f) << text;
        for (std::size_t i = 0; i < model.indices.size(); i += 3) {
            const auto corner = [&](int n) { return PositionOf(model, model.indices[i + n]); };
            // The volume depends on the order of the corners alone. This ties the stored normal to
            // it, so that a face is also lit from the side it is seen from.
            const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            ASSERT_GT(glm::dot(facing, model.vertices[model.indices[i]].normal), 0.0f) << text;
        }
    }
}

TEST_F(ModelsTest, PlacesAndCopies) {
    const std::pair<std::string_view, Bounds> cases[] = {
        {"box 2 mid at 1 2 3", {{0, 1, 2}, {2, 3, 4}}},
        {"box 2 4 2 rx 90", {{-1, -1, 0}, {1, 1, 4}}},
        {"box 2 4 2 rx 90 ry 90", {{0, -1, -1}, {4, 1, 1}}},
        {"box 2 row 3 4 0 0", {{-5, 0, -1}, {5, 2, 1}}},
        {"box 2 z 4 ring 4", {{-5, 0, -5}, {5, 2, 5}}},
        {"box 2 z 4 ring 3 180", {{-5, 0, -1}, {5, 2, 5}}},
        {"box 2 y 2*$i repeat 4 if $i!=0", {{-1, 2, -1}, {1, 8, 1}}},
        {"scale 2\ngroup y 1 # up\n\n  box 1\n    box 1 x 1", {{-1, 2, -1}, {3, 4, 1}}},
        {"let w=1+2*2\npart post h=1\n  box $w-3 -(1-$h) 2\npost h=4", {{-1, 0, -1}, {1, 3, 1}}},
    };
    // A box stands on the ground unless it has "mid", so "box 2" reaches from 0 to 2 in height.
    // With both turns given, rx acts before ry: the height of 4 goes to z and then to x. In the
    // repeat, $i runs from 0 to 3 and the condition drops 0, which leaves copies from 2 to 8.
    for (const auto& [text, expected] : cases) {
        const Bounds bounds = Build(text).bounds;
        EXPECT_LT(glm::distance(bounds.min, expected.min) + glm::distance(bounds.max, expected.max), 0.001f) << text;
    }
}

TEST_F(ModelsTest, MirroredJointsAreNamedBySideAndStayUnmirrored) {
    const Model model =
        Build("joint arm x 1 ry 30 scale 2 mirror\n  joint hand x 1\n    box 1 round 0\njoint prop still\n");

    ASSERT_EQ(model.joints.size(), 5u);
    // The mirrored arm and hand follow the originals, and parents are given by index, so the
    // mirrored hand must point at 3 and not at the first arm.
    const ModelJoint& arm = model.joints[3];
    const ModelJoint& hand = model.joints[4];
    EXPECT_EQ(model.joints[1].name + " " + arm.name + " " + hand.name, "arm_r arm_l hand_l");
    EXPECT_EQ(hand.parent, 3);
    // The mirror turns the angle from 30 to -30 degrees.
    EXPECT_LT(AngleBetween(arm.rotation, AngleAxis(-30.0f, kUp)), 0.1f);
    // The hand's offset of 1 changes side and takes the arm's scale of 2, which gives -2.
    EXPECT_LT(glm::distance(hand.position, Vec3(-2.0f, 0.0f, 0.0f)), 0.001f);
    // Two boxes of side 2 make 16. A mirrored box whose corners kept their order would count as -8
    // and bring the sum to 0.
    EXPECT_NEAR(VolumeOf(model), 16.0f, 0.01f);
}

TEST_F(ModelsTest, VariantsChooseLinesAndSwapSlots) {
    constexpr std::string_view kText = "palette roof=#102030 edge=roof\n"
                                       "if level>=3 !winter\n  palette door=#0000FF\n"
                                       "else\n  palette door=#00FF00\n"
                                       "box 1 edge\nbox 1 door\n  box 1 it+100 if winter\n";

    EXPECT_THAT(ColorsOf(Build(kText)), ElementsAre(0x00FF00, 0x102030));
    // "edge" is defined through "roof", so replacing roof recolours the edge too. Level 3 without
    // winter takes the blue door.
    EXPECT_THAT(ColorsOf(Build(kText, {.level = 3, .palette = {{"roof", 0xAA0000}}})), ElementsAre(0x0000FF, 0xAA0000));
    // Both conditions of the "if" must hold, so winter leads to the green door of the "else" even
    // at level 3. It also brings in the indented box, which adds white.
    EXPECT_THAT(ColorsOf(Build(kText, {.level = 3, .tags = {"winter"}})), ElementsAre(0x00FF00, 0x102030, 0xFFFFFF));
}

TEST_F(ModelsTest, AMistakeGivesOneErrorWithItsLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"blob 1", "neither a shape nor a part"},
        {"cyl 1", "takes 2 to 3 numbers"},
        {"box 0", "above zero"},
        {"box 1 at 1 2", "takes 3 numbers"},
        {"box 1 mauve", "neither a colour"},
        {"box 1/0", "cannot work out"},
        {"box $size", "no variable"},
        {"rod 1 0 0 0 1 1 1 2", "each point"},
        {"box 1 ring 1e9", "count"},
        {"box 1 repeat 200 repeat 200", "too many"},
        {"joint a", "already is a joint"},
        {"include ../tables/quests", "no recipe"},
        {"else", "after an \"if\""},
        {" box 1", "indentation"},
        {"  loop", "nested too deeply"},
    };
    for (const auto& [line, problem] : cases) {
        // The tested line is the fourth, after a joint, a part and the part's open group. So
        // "joint a" meets a name already taken, while the indented "  loop" becomes part of loop
        // itself and calls it without end.
        const std::string text = "joint a\npart loop\n  group\n" + std::string(line) + "\nloop\n";
        EXPECT_EQ(ModelBuilder::BuildFromText("test", text), nullptr) << line;
        // One mistake must stop the build with a single error, without others that follow from it.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("models/test.model:"), HasSubstr(problem)))) << line;
    }
    Build("include shared/kit\n\nstar\nstar #12345");
    // The blank line counts, and the place is that of the call in this text, not a line of the
    // included kit.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("models/test.model:4: ")));
}

TEST_F(ModelsTest, ModelsAreSharedByVariantAndAMissingOneIsNone) {
    // Compares pointers: the same name and variant must give the same model, not an equal one.
    EXPECT_EQ(Models::Find("samples/hut"), Models::Find("samples/hut"));
    EXPECT_GT(Models::Find("samples/hut", {.level = 3})->TriangleCount(), Models::Find("samples/hut")->TriangleCount());
    EXPECT_EQ(Models::Find("samples/castle"), nullptr);
}

TEST_F(ModelsTest, EverySampleBuildsAtEveryLevel) {
    // Without this, an empty list would let the loop below pass without building anything.
    ASSERT_THAT(Models::List("samples/"), Not(IsEmpty()));
    for (const std::string& name : Models::List("samples/"))
        for (int level = 1; level <= 5; ++level)
            EXPECT_NE(Models::Find(name, {.level = level}), nullptr);
}

} // namespace
} // namespace plink
