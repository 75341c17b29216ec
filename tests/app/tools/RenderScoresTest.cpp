/*
 * Runs the plink-render-scores program on small scores and checks its exit status, its messages
 * and the index it writes. Render stores the score and starts the program in the test's folder,
 * and Read then fetches what that run left there.
 */
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <fstream>

namespace plink {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class RenderScoresTest : public EngineTest {
protected:
    // Without a sound font, which only notes need.
    bool Render(std::string_view score) const {
        // The temporary stream closes at the end of this statement, so the score is complete
        // before the program reads it.
        std::ofstream(Folder() / "test.score") << score;
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("plink-render-scores");
        const std::string command =
            fmt::format("cd '{}' && '{}' none test.score . 2>errors", Folder().string(), tool.string());
        return std::system(command.c_str()) == 0;
    }
    std::string Read(const char* file) const {
        std::ifstream stream(Folder() / file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

TEST_F(RenderScoresTest, ALoopIsAsLongAsItsFormWhateverRingsOn) {
    ASSERT_TRUE(Render("sound hum stereo rate=8000 tempo=120\nsection a\nchords C | G\nsection b like=a\n"
                       "form a b a\nloop form\nsine at=11 length=3"))
        << Read("errors");
    // At tempo 120 a beat is 0.5 s, so the form's 6 bars of 4 beats last 12 s, which at a rate of
    // 8000 makes 96000. The sine from 11 to 14 must not lengthen that.
    EXPECT_EQ(Read("test.index"), "hum 96000 8000 2\n");
}

TEST_F(RenderScoresTest, AMalformedScoreFailsWithItsLineAndLeavesNoIndex) {
    const std::pair<const char*, const char*> cases[] = {
        {"lead: c4 h4", "h4"},
        {"lead: c4 d4 e4 f4 g4", "5 steps"},
        {"lead: c4 | d4 | e4", "do not fill"},
        {"bass: c2", "unknown voice"},
        {"chords Cdim", "Cdim"},
        {"form a b", "unknown section"},
        {"sine hz=high", "not a number"},
        {"sine pitch=440", "unknown option"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_FALSE(Render(std::string("sound s\nvoice lead\nsection a\nchords C | G\n") + line)) << line;
        EXPECT_THAT(Read("errors"), ::testing::AllOf(HasSubstr("test.score:5:"), HasSubstr(problem)));
    }
    EXPECT_FALSE(Render("sound hush\nsine gain=0"));
    EXPECT_THAT(Read("errors"), HasSubstr("hush: the sound is silent"));
    EXPECT_FALSE(fs::exists(Folder() / "test.index"));
}

} // namespace
} // namespace plink
