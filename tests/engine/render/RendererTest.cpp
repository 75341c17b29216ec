/*
 * Renders small scenes into a bitmap and checks single pixels, along with the draw calls,
 * triangles and batches in the list. Fill collects what the scene shows into the draw list and
 * Draw renders that list, so a test can add quads or look at the list between the two. Capture
 * does the whole job in one call. Adding quads by hand has to come after Fill and before Draw.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Models.h"
#include "engine/assets/recipe/ModelBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelIcon.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace plink {
namespace {

constexpr int kSize = 100;
constexpr Pixel kNothing{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// A black screen that shows x and y from 0 to 100, so that a world unit is a pixel.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        m_Engine->SetScreenSize(Vec2(kSize));
        auto& camera = NewObject("Camera").Add<Camera>();
        camera.m_Orthographic = true;
        // This is half the height of the view, so 50 makes all 100 units fit the 100 pixels.
        camera.m_OrthographicSize = kSize / 2;
        camera.m_SkyTop = camera.m_SkyBottom = kBlack;
        camera.Owner().SetPosition({kSize / 2, kSize / 2, -200.0f});
    }

    static ModelRef Cube(std::string_view color) {
        // Glow keeps light and shade out of the colour, so a test can compare a pixel exactly.
        return ModelBuilder::BuildFromText("cube", fmt::format("box 10 mid round 0 glow {}", color));
    }
    static MeshRenderer& Show(ModelRef model, Vec3 position) {
        auto& renderer = NewObject().Add<MeshRenderer>();
        renderer.SetModel(std::move(model));
        renderer.Owner().SetPosition(position);
        return renderer;
    }
    static Picture Filled(int size, Pixel color) {
        return {"", {size, size}, [=] { return Bitmap(size, size, color); }};
    }

    void Fill() { FillDrawList(m_List); }
    void Draw() { m_Shot = Renderer::DrawToBitmap(m_List); }
    void Capture() { m_Shot = Renderer::CaptureScreen(); }
    // The bitmap's first row is the top one, while the tests count y upwards as the world does:
    // At(0, 0) reads row 99.
    Pixel At(int x, int y) const { return m_Shot.At(x, kSize - 1 - y); }

    DrawList m_List;
    Bitmap m_Shot;
};

TEST_F(RendererTest, ModelsThatShareACallKeepTheirOwnPlacesAndMaterials) {
    const ModelRef red = Cube("#FF0000"), white = Cube("#FFFFFF");
    Show(red, {10, 10, 0});
    Show(white, {30, 10, 0}).m_Material.tint = Color::Hex(0x00FF00);
    Show(red, {10, 90, 0});
    Show(white, {90, 90, 0}).m_Material.tint = Color::Hex(0x0000FF);
    // The camera looks along z from -200, so this cube is in front of the red one at (10, 90), and
    // the blue one below, at z = 20, is behind the other red one. Where they overlap, at x = 12,
    // depth must decide and not the order of drawing.
    Show(Cube("#00FF00"), {14, 90, -20});
    Show(Cube("#0000FF"), {14, 10, 20});
    Fill();
    Draw();

    EXPECT_EQ(m_List.DrawCalls(), 3) << "the sky, the pairs and the singles";
    // Six cubes of 12 triangles each; the sky is not counted.
    EXPECT_EQ(m_List.Triangles(), 6 * 12);
    EXPECT_EQ(At(12, 10), kRed);
    EXPECT_EQ(At(17, 10), kBlue);
    EXPECT_EQ(At(30, 10), kGreen);
    EXPECT_EQ(At(7, 90), kRed);
    EXPECT_EQ(At(12, 90), kGreen);
    EXPECT_EQ(At(90, 90), kBlue);
    EXPECT_EQ(At(50, 50), kNothing);
}

TEST_F(RendererTest, JointsMoveAndHideTheirParts) {
    const ModelRef model =
        ModelBuilder::BuildFromText("arm", "box 30 #0000FF glow\njoint arm y 10\n  box 10 mid x 25 #FF0000 glow");
    MeshRenderer& renderer = Show(model, {50, 40, 0});
    // The joint becomes a child object with the joint's name, and moving that object moves the
    // part of the model.
    SceneObject& arm = *renderer.Owner().Find("arm");
    Capture();
    EXPECT_EQ(At(75, 50), kRed);

    arm.SetLocalEuler({0.0f, 0.0f, 90.0f});
    Capture();
    EXPECT_EQ(At(75, 50), kNothing);
    // The joint sits at (50, 50) and the red box 25 to its right. A quarter turn about z puts the
    // box 25 above the joint, at (50, 75).
    EXPECT_EQ(At(50, 75), kRed);

    arm.SetActive(false);
    Capture();
    EXPECT_EQ(At(50, 75), kNothing);
    EXPECT_EQ(At(50, 50), kBlue);

    // Setting the model again must not leave a second set of joint objects behind.
    renderer.SetModel(model);
    EXPECT_EQ(renderer.Owner().ChildCount(), 1);
}

TEST_F(RendererTest, MaterialParametersShow) {
    // Places the cubes 15 apart, so that they do not touch. The grey has equal channels, so a
    // difference between them in the picture comes from the material.
    const auto grey = [&](int x) -> Material& { return Show(Cube("#808080"), {x, 50, 0}).m_Material; };
    grey(10).look = Look::Error;
    grey(25).look = Look::Okay;
    grey(40).SetFloat("_DamageFlash", 0.5f);
    grey(55).SetFloat("_FreezeFlash", 0.6f);
    Show(Cube("#FF0000"), {70, 50, 0}).m_Material.SetFloat("_Greying", 1.0f);
    // Its two layers must not add up.
    const ModelRef layers = ModelBuilder::BuildFromText("layers", "box 10 mid #FF0000 glow row 2 0 0 -20");
    Show(layers, {85, 50, 0}).m_Material.SetFloat("_Transparent", 0.5f);
    Capture();

    EXPECT_GT(At(10, 50).r, 2 * At(10, 50).g);
    EXPECT_GT(At(25, 50).g, 2 * At(25, 50).r);
    EXPECT_GT(At(40, 50).g, 220);
    EXPECT_GT(At(55, 50).b, At(55, 50).r + 40);
    EXPECT_NEAR(At(70, 50).r, At(70, 50).g, 12);
    // One layer at half strength over black gives 128. If both layers were blended, it would be
    // about 191.
    EXPECT_NEAR(At(85, 50).r, 128, 2);

    // An unknown parameter name is reported as an error rather than ignored.
    Material().SetFloat("_Misspelt", 1.0f);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RendererTest, ATextureVariantIsTheRecipeWithItsTag) {
    MeshRenderer& renderer = Show(Models::Find("samples/beast"), {50, 50, 0});
    renderer.m_Material.SetInt("_WhichTexture", 1);
    Fill();
    // Compares addresses: the renderer has to draw the very model that Find returns for the tag,
    // not an equal copy.
    EXPECT_EQ(m_List.Instances()[0].model, Models::Find("samples/beast", {.tags = {"texture1"}}).get());

    renderer.m_Material.SetInt("_WhichTexture", 0);
    Fill();
    EXPECT_EQ(m_List.Instances()[0].model, renderer.GetModel().get());
}

TEST_F(RendererTest, WhatIsHiddenOrOutOfViewIsNotDrawn) {
    const ModelRef hut = Models::Find("samples/hut");
    const MeshRenderer& shown = Show(hut, {50, 50, 0});
    // The view ends at x = 100, and the camera is at z = -200, so this hut is beside the picture
    // and the next one is behind the camera.
    EXPECT_FALSE(Show(hut, {150, 50, 0}).IsVisible());
    EXPECT_FALSE(Show(hut, {50, 50, -300}).IsVisible());
    Show(hut, {50, 50, 0}).Owner().SetActive(false);
    Show(hut, {50, 50, 0}).SetEnabled(false);
    Fill();

    EXPECT_TRUE(shown.IsVisible());
    EXPECT_EQ(m_List.Instances().size(), 1u);
    // A hut that is not drawn must not leave its shadow either.
    EXPECT_EQ(m_List.Quads(QuadLayer::Shadows).QuadCount(), 1);
}

TEST_F(RendererTest, PicturesArePaintedOnceAndOnlyWhenDrawn) {
    int paintings = 0;
    const Picture picture("", {2, 2}, [&] {
        ++paintings;
        Bitmap bitmap(2, 2, kGreen);
        bitmap.At(0, 0) = kRed;
        return bitmap;
    });
    Fill();
    m_List.AddQuad(picture, Quad::FromRect({{0, 0}, {100, 100}}));
    // Adding the quad does not call the painter yet; the first Draw does, and the second reuses
    // the result.
    EXPECT_EQ(paintings, 0);
    Draw();
    Draw();

    EXPECT_EQ(paintings, 1);
    // The painter's pixel (0, 0) is the top left one, which is y = 99 when counted from below.
    EXPECT_EQ(At(0, 99), kRed);
    EXPECT_EQ(At(99, 0), kGreen);
}

TEST_F(RendererTest, ClipsModesAndSeveralTexturesShareACall) {
    const Picture red = Filled(900, kRed), photograph = Picture::FromBitmap({8, 8, kGreen});
    Fill();
    Quad quad = Quad::FromRect({{0, 0}, {100, 100}});
    quad.clip = {{10, 10}, {50, 50}};
    m_List.AddQuad(red, quad);
    quad.clip = {{40, 10}, {80, 50}};
    quad.mode = QuadMode::Additive;
    m_List.AddQuad(photograph, quad);
    // Lies wholly to the right of the screen, so it is dropped: the four triangles are those of
    // the other two quads.
    m_List.AddQuad({}, Quad::FromRect({{200, 0}, {300, 100}}));
    Draw();

    EXPECT_EQ(m_List.DrawCalls(), 2);
    EXPECT_EQ(m_List.Triangles(), 4);
    // A clip includes its lower edge and excludes its upper one: 10 and 49 are drawn, 9 and 50 are
    // not.
    EXPECT_EQ(At(9, 10), kNothing);
    EXPECT_EQ(At(10, 10), kRed);
    // Both clips cover x from 40 to 50, where the additive green is added to the red and makes
    // yellow.
    EXPECT_EQ(At(45, 49), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(45, 50), kNothing);
}

TEST_F(RendererTest, PicturesThatOverflowAPageKeepTheirOwnPixels) {
    std::vector<Picture> pictures;
    Fill();
    // Each picture has its own shade of red, from 0 to 190, and a strip 5 pixels wide, so a
    // picture drawn with another's pixels shows up.
    for (int i = 0; i < 20; ++i)
        m_List.AddQuad(pictures.emplace_back(Filled(1000, {std::uint8_t(10 * i), 0, 0, 255})),
                       Quad::FromRect({{5 * i, 0}, {5 * i + 5, 5}}));
    Draw();

    EXPECT_EQ(m_List.Quads(QuadLayer::Screen).Batches().size(), 2u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(At(5 * i, 0).r, 10 * i);
}

TEST_F(RendererTest, AnIconIsRenderedInTheMiddleOfTheFrameThatFirstShowsIt) {
    // A model that does not exist gives an empty picture, which tests as false.
    EXPECT_FALSE(MakeModelIcon("", "samples/castle"));
    const Picture icon = MakeModelIcon("", "samples/hut");
    Show(Cube("#0000FF"), {90, 90, 0});
    Fill();
    m_List.AddQuad(icon, Quad::FromRect({{0, 0}, {80, 80}}));
    Draw();

    const Pixel thatch = At(40, 48);
    EXPECT_GT(thatch.r, thatch.b + 80);
    // The icon's corner lets the black sky through, so its background is transparent.
    EXPECT_EQ(At(2, 78), kNothing);
    // Rendering the icon in the middle of the frame must not disturb the view of the scene itself.
    EXPECT_EQ(At(90, 90), kBlue);
}

TEST_F(RendererTest, DrawsAgainAfterARestart) {
    Capture();
    RestartEngine();
    // The new engine does not keep the old screen size, and At relies on a height of 100.
    m_Engine->SetScreenSize(Vec2(kSize));
    Capture();

    // The black sky belonged to the fixture's camera, which went with the old engine, so the
    // default day colours are expected.
    EXPECT_NEAR(At(0, kSize - 1).r, kDaySkyTop.r * 255.0f, 2.0f);
    EXPECT_NEAR(At(0, 0).r, kDaySkyBottom.r * 255.0f, 2.0f);
}

} // namespace
} // namespace plink
