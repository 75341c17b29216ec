/*
 * Checks how pictures are read, found and converted. SVG text is parsed into a Picture that is
 * painted into a Bitmap on request, Pictures finds them by path or asks a source registered for a
 * prefix, and a Bitmap can be written as PNG or JPEG and decoded again.
 */
#include "engine/assets/Pictures.h"

#include "engine/assets/SvgFile.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

using PicturesTest = EngineTest;

TEST_F(PicturesTest, ReadsSizeAndBorderAndExpandsUses) {
    const Picture picture = SvgFile::Parse("UI/Bar", R"(<svg width="40" height="20" viewBox="0 0 20 10"
        data-border="1 2 3 4"><defs><rect id="r" width="10" height="5"/></defs>
        <use href="#r" x="10" y="5" fill="#FF0000"/></svg>)");

    EXPECT_EQ(picture.Name(), "Bar");
    EXPECT_EQ(picture.Size(), Vec2(40.0f, 20.0f));
    // The four numbers run left, top, right, bottom. They are not doubled, although the picture is
    // twice its view box.
    EXPECT_EQ(picture.Border(), (PictureBorder{.left = 1.0f, .bottom = 4.0f, .right = 3.0f, .top = 2.0f}));
    const Bitmap bitmap = picture.Paint();
    // At two pixels per unit the used rectangle covers x 20 to 40 and y 10 to 20. The definition
    // itself paints nothing, so the upper left stays clear.
    EXPECT_EQ(bitmap.At(30, 15), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(bitmap.At(10, 5).a, 0);
}

TEST_F(PicturesTest, AMalformedFileIsNoneWithOneError) {
    for (const char* text :
         {"<svg viewBox='0 0 8 8'>\n<g></svg>", "\n<svg/>", "\n<svg viewBox='0 0 9000 8'/>",
          "\n<svg viewBox='0 0 8 8' data-border='1 2'/>", "<svg viewBox='0 0 8 8'>\n<use href='#nothing'/></svg>",
          "\n<svg viewBox='0 0 8 8'><g id='a'><use href='#a'/><use href='#a'/></g></svg>"}) {
        EXPECT_FALSE(SvgFile::Parse("bad", text)) << text;
        // Each text has its fault on the second line, so one expected place fits them all.
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("pictures/bad.svg:2: "))) << text;
    }
}

TEST_F(PicturesTest, ASourceIsAskedOnceForEachPictureThatItHas) {
    int made = 0;
    Pictures::AddSource("Icons/", [&](std::string_view name) {
        // The source gets the name without its prefix. Only requests for the known picture are
        // counted; the test leaves open how often a missing one is asked for.
        made += name == "known";
        return name == "known" ? Picture::FromBitmap({1, 1}) : Picture();
    });

    EXPECT_TRUE(Pictures::Find("Icons/known"));
    EXPECT_EQ(Pictures::Find("Icons/known"), Pictures::Find("Icons/known"));
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Pictures::Find("Icons/unknown"));
    EXPECT_FALSE(Pictures::Find("known"));
}

TEST_F(PicturesTest, EveryShippedPictureShowsSomething) {
    for (const std::string& path : Pictures::List())
        EXPECT_TRUE(std::ranges::any_of(Pictures::Find(path).Paint().pixels, &Pixel::a)) << path;
}

TEST_F(PicturesTest, BitmapsSurvivePngAndJpeg) {
    Bitmap bitmap(32, 16, {200, 40, 90, 255});
    // An almost transparent pixel whose colour PNG must keep exactly, which multiplying by alpha
    // on the way would spoil.
    bitmap.At(0, 0) = {1, 2, 3, 4};

    EXPECT_EQ(Bitmap::Decode(bitmap.ToPng()).pixels, bitmap.pixels);
    ASSERT_THAT(bitmap.ToJpeg(), StartsWith("\xFF\xD8"));
    // JPEG loses detail, so the red is compared loosely and far from the odd pixel.
    EXPECT_NEAR(Bitmap::Decode(bitmap.ToJpeg()).At(31, 15).r, 200, 4);
    EXPECT_TRUE(Bitmap::Decode("not a picture").IsEmpty());
}

} // namespace
} // namespace plink
