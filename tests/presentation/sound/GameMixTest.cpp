#include "support/GameTest.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "support/Mix.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace plink {
namespace {

// What a player of the whole game hears, through the loopback device.
class GameMixTest : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial\n give hq 120\n fill-troops 10\n give rudar 1e12");
        ASSERT_TRUE(Audio::OpenLoopback());
    }

    // Fast tapping, purchases, a raid and a boost.
    Mix PlayAMinute() {
        Mix::Take();
        const double start = Time::SinceStart();
        TapFor(10);
        Hear("tap MenuArrow\n wait 0.5");
        Hear("tap HQRow/Buy 10");
        Hear("tap MenuArrow\n wait 0.5");
        Hear("raids now\n wait-for Dialogue\n tap-while Dialogue\n wait-for \"appeared!\"");
        Hear("wait 15");
        Hear("fight-pirates");
        Hear("wait-for \"DEFEATED!\"\n tap Cancel\n wait 3\n tap-while Dialogue\n wait 1\n tap BOOST_AUTOTAP_Button");
        TapFor(25);
        EXPECT_GE(Time::SinceStart() - start, 60.0);
        return Mix::Take();
    }

    // To listen to the minute, or to measure it with other tools.
    static void Keep(const Mix& mix, const std::string& fileName) {
        if (const char* folder = std::getenv("PLINK_RECORDINGS")) {
            EXPECT_TRUE(mix.SaveWav(std::string(folder) + "/" + fileName));
        }
    }

    // Runs the script and notes what is heard at its end.
    void Hear(std::string_view script) {
        Play(script);
        for (const std::string& clip : Mix::AudibleClips())
            m_Heard.insert(clip);
    }

    std::set<std::string> m_Heard;

private:
    void TapFor(int seconds) {
        for (int tap = 0; tap < 8 * seconds; ++tap)
            Hear("tap-at 0.5 0.3\n wait 0.05");
    }
};

TEST_F(GameMixTest, AMinuteHasMusicAmbienceAndCuesAndDoesNotClip) {
    const Mix mix = PlayAMinute();
    Keep(mix, "game_minute.wav");
    EXPECT_THAT(m_Heard, testing::IsSupersetOf({"music_island", "music_auto_tap", "music_raid", "ambience_wind",
                                                "coin_collect", "ui_hq_level_up"}));
    EXPECT_GT(mix.Level(), 0.02f);
    EXPECT_LT(mix.Peak(), 1.0f);
}

TEST_F(GameMixTest, AMinuteIsSilentWithBothSwitchesOff) {
    Play("tap Settings\n tap Sound\n tap Music\n back\n wait 1");
    const Mix mix = PlayAMinute();
    Keep(mix, "game_minute_switched_off.wav");
    EXPECT_EQ(mix.Peak(), 0.0f);
}

// The two pieces that the minute above does not reach.
TEST_F(GameMixTest, TheFrenzyAndThePrestigeBringTheirOwnMusicAndTheIslandsReturns) {
    // A grant of levels starts the game again, and the device with it.
    Play("raids off\n give hq 499\n give rudar 1E+40\n wait 1");
    ASSERT_TRUE(Audio::OpenLoopback());
    Hear("tap BOOST_ACTIVEKOINSRATE_Button\n wait 5");
    EXPECT_THAT(Mix::AudibleClips(), testing::Contains("music_tap_frenzy"));
    // The cutscene's music begins after its first dialogue; the prestige cuts the frenzy short.
    Hear("tap MenuArrow\n wait 0.5\n tap TabHQ\n tap Prestige\n wait 0.5\n tap Confirm\n wait-for Dialogue");
    Hear("tap-while Dialogue\n wait 2");
    EXPECT_THAT(Mix::AudibleClips(), testing::IsSupersetOf({"music_prestige", "ui_prestige"}));
    Hear("wait-for Dialogue\n tap-while Dialogue\n wait 4\n see MenuArrow");
    const Mix mix = Mix::Take();
    Keep(mix, "game_frenzy_and_prestige.wav");
    EXPECT_GT(mix.Level(), 0.02f);
    EXPECT_LT(mix.Peak(), 1.0f);

    m_Heard.clear();
    Hear("wait 3");
    EXPECT_THAT(m_Heard, testing::Contains("music_island"));
    EXPECT_THAT(m_Heard, testing::Not(testing::Contains("music_prestige")));
}

// Buildings at rest sound now and then: those that the camera is close to, and one at a time however many they are.
TEST_F(GameMixTest, TheBuildingsCloseByAreHeardAtRest) {
    Play("raids off\n fill-island\n wait 1");
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto buildingsHeard = [] {
        std::size_t heard = 0;
        for (const std::string& clip : Mix::AudibleClips())
            heard += clip.starts_with("building_");
        return heard;
    };
    std::size_t most = 0, moments = 0;
    for (int step = 0; step < 50; ++step) {
        Play("wait 0.2");
        most = std::max(most, buildingsHeard());
    }
    EXPECT_EQ(most, 0u) << "from the home view";

    Play("zoom 50\n wait 3");
    for (int step = 0; step < 50; ++step) {
        Play("wait 0.2");
        const std::size_t heard = buildingsHeard();
        moments += heard > 0;
        most = std::max(most, heard);
    }
    EXPECT_GE(moments, 10u) << "of 50";
    EXPECT_LE(moments, 40u) << "of 50";
    EXPECT_EQ(most, 1u);
}

// The forest is heard close to the island and the wind high above it.
TEST_F(GameMixTest, TheAmbienceFollowsTheCamerasHeight) {
    const auto gainOf = [](std::string_view clip) {
        float gain = 0.0f;
        for (const Audio::Play& play : Audio::Plays())
            gain += play.clip == clip ? play.gain : 0.0f;
        return gain;
    };
    // Close in, the share of the wind is the height; far out, the forest is silent and the wind at its full level.
    Play("zoom 50\n wait 10");
    const float low = PlinkCameraManager::Instance()->GetHeightRatio();
    ASSERT_LT(low, 0.5f);
    EXPECT_NEAR(gainOf("ambience_wind") / (gainOf("ambience_wind") + gainOf("ambience_forest")), low, 0.02f);

    Play("zoom -50\n wait 10");
    ASSERT_GT(PlinkCameraManager::Instance()->GetHeightRatio(), 1.0f);
    EXPECT_EQ(gainOf("ambience_forest"), 0.0f);
    EXPECT_GT(gainOf("ambience_wind"), 0.5f);
}

} // namespace
} // namespace plink
