/*
 * Tests sound in two ways. Without a device, plays are followed by game time alone: how long they
 * last, how many there are, and what pauses or refuses them. With the loopback device the engine's
 * output is collected as a Mix, and loudness, pitch and side are measured from it. Sources start
 * the plays, and mixer groups and the listener shape what is heard. One test reads the samples of
 * the shipped sounds directly.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "support/EngineTest.h"
#include "support/Mix.h"

#include <cstring>

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float kG5Hertz = 784.0f;

class AudioTest : public EngineTest {
protected:
    // The first Take throws away what was mixed earlier, so the result holds just the given
    // stretch.
    static Mix Hear(double seconds) {
        Mix::Take();
        RunSeconds(seconds);
        return Mix::Take();
    }
    Mix HearOnce(const AudioClip& clip) {
        m_Source.PlayOneShot(clip);
        // The extra 0.2 s catches the end of the sound. The length is that of the clip at normal
        // pitch, which also covers a raised pitch.
        return Hear(clip.Length() + 0.2);
    }

    // A single G5 on the marimba.
    const AudioClip m_Note{"ui_click"};
    AudioSource& m_Source = NewObject().Add<AudioSource>();
};

class LoopbackTest : public AudioTest {
protected:
    // Opened before each test body; if that fails, the body does not run.
    void SetUp() override { ASSERT_TRUE(Audio::OpenLoopback()); }
};

TEST_F(AudioTest, PlaysLastTheirLengthInGameTimeWithoutADevice) {
    m_Source.SetClip(AudioClip("ui_prestige"));
    m_Source.SetPitch(2.0f);
    m_Source.PlayDelayed(1.0f);
    m_Source.SetPitch(0.5f);
    // The play starts after 1 s and lasts half its length, at the pitch of 2 it was started with;
    // the later 0.5 does not stretch it. The checks lie 0.1 s before and after its end.
    RunSeconds(0.9 + m_Source.Clip().Length() / 2.0);
    EXPECT_TRUE(m_Source.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioTest, SinglePlaysOverlapAndOnlyTheOwnClipRestartsOrLoops) {
    m_Source.SetClip(m_Note);
    m_Source.SetLooping(true);
    for (int i = 0; i < 2; ++i) {
        m_Source.Play();
        m_Source.PlayOneShot(m_Note);
    }
    // Four calls make three plays: the second Play restarts the source's own clip, while each
    // single play is added. After 3 s just the looping one is left.
    EXPECT_EQ(Audio::Plays().size(), 3u);
    RunSeconds(3.0);
    EXPECT_EQ(Audio::Plays().size(), 1u);

    m_Source.Owner().SetActive(false);
    // A source on a hidden object starts nothing, and its looping play has ended too.
    m_Source.PlayOneShot(m_Note);
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioTest, PlaysWaitWhileTheGameIsCovered) {
    m_Source.PlayOneShot(m_Note);
    m_Engine->Cover();
    // Longer than the note lasts, so it still plays afterwards only because covered time does not
    // count.
    RunSeconds(3.0);
    m_Engine->Uncover();
    EXPECT_TRUE(m_Source.IsPlaying());
}

TEST_F(AudioTest, AnUnknownClipIsAnError) {
    m_Source.PlayOneShot(AudioClip("../nothing"));
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("../nothing")));
}

TEST_F(AudioTest, ASnapshotTakesOverFromTheMiddleOfAnother) {
    AudioMixer::TransitionTo({{{"Music", 0.0f}}}, 2.0f);
    RunSeconds(1.0);
    EXPECT_NEAR(AudioMixer::VolumeOf("Music"), 0.5f, 0.02f);
    AudioMixer::TransitionTo({{{"Raid", 0.0f}}}, 2.0f);
    RunSeconds(1.0);
    // The second snapshot does not name Music, so that group heads back from 0.5 to 1 and is half
    // way there.
    EXPECT_NEAR(AudioMixer::VolumeOf("Music"), 0.75f, 0.02f);
    EXPECT_NEAR(AudioMixer::VolumeOf("Raid"), 0.5f, 0.02f);
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    constexpr double kShortestLoopSeconds = 45.0;
    ASSERT_FALSE(Local<SoundLibrary>().All().empty());
    for (const auto& [name, sound] : Local<SoundLibrary>().All()) {
        const std::string bytes = sound.ReadSamples();
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        ASSERT_FALSE(samples.empty()) << name;
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negated as an int, since the lowest 16-bit value has no positive counterpart of its own
        // type.
        const int peak = std::max<int>(highest, -lowest);
        EXPECT_GT(peak, INT16_MAX / 50) << name;
        EXPECT_LT(peak, INT16_MAX * 9 / 10) << name;

        // Sounds shorter than this must start and end close to zero, or they click. Longer ones
        // are taken for loops, whose ends may be loud as long as they fit together.
        if (sound.Seconds() < kShortestLoopSeconds) {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), peak / 100) << name;
            continue;
        }
        // The step across the join is no larger than those just before it.
        const std::size_t last = samples.size() - sound.channels;
        int largestStep = 0;
        // Walks back over the last stretch one frame at a time, comparing samples of the same
        // channel.
        for (std::size_t i = last; i > last - sound.rate / 50; i -= sound.channels)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - sound.channels]));
        EXPECT_LE(std::abs(samples[0] - samples[last]), largestStep) << name;
    }
}

TEST_F(LoopbackTest, ANoteSoundsAtItsWrittenPitchTimesTheSources) {
    const Mix plain = HearOnce(m_Note);
    m_Source.SetPitch(1.5f);
    const Mix raised = HearOnce(m_Note);
    // The pitch of 1.5 moves the note from 784 to 1176 Hz. Each recording must be strong at its
    // own frequency and weak at the other's.
    EXPECT_GT(plain.StrengthAt(kG5Hertz), 10.0f * plain.StrengthAt(1.5f * kG5Hertz));
    EXPECT_GT(raised.StrengthAt(1.5f * kG5Hertz), 10.0f * raised.StrengthAt(kG5Hertz));
}

TEST_F(LoopbackTest, VolumeAndGroupScaleTheMixAndMuteSilencesIt) {
    const float full = HearOnce(m_Note).Level();
    m_Source.SetVolume(0.25f);
    m_Source.SetGroup("Loud");
    AudioMixer::TransitionTo({{{"Loud", 2.0f}}}, 0.0f);
    // A quarter of the volume in a group at double gives half the level. The transition of 0 s
    // takes effect at once.
    EXPECT_NEAR(HearOnce(m_Note).Level() / full, 0.5f, 0.03f);
    m_Source.SetMuted(true);
    EXPECT_EQ(HearOnce(m_Note).Peak(), 0.0f);
}

TEST_F(LoopbackTest, APlayThatWasMutedComesBackWhereItWouldHaveBeen) {
    m_Source.SetClip(AudioClip("ui_prestige"));
    m_Source.Play();
    RunSeconds(7.5);
    const float unbroken = Hear(1.0).Level();

    m_Source.Play();
    RunSeconds(1.0);
    m_Source.SetMuted(true);
    RunSeconds(6.5);
    m_Source.SetMuted(false);
    // Both recordings cover the second from 7.5 to 8.5 s of the clip: 1 s heard and 6.5 s muted
    // bring the second play to the same spot. Had muting paused it, another passage would sound.
    EXPECT_NEAR(Hear(1.0).Level() / unbroken, 1.0f, 0.05f);

    m_Source.Stop();
    RunSeconds(0.2);
    EXPECT_LT(Hear(0.5).Peak(), 1e-4f);
}

TEST_F(LoopbackTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    SceneObject& ears = NewObject();
    ears.Add<AudioListener>();
    // Turned by 90 degrees, the listener has the negative z side on its right.
    ears.SetEuler({0.0f, 90.0f, 0.0f});
    m_Source.SetRange(AudioSource::Range{2.0f, 10.0f});

    m_Source.Owner().SetPosition({0.0f, 0.0f, -2.0f});
    const Mix close = HearOnce(m_Note);
    EXPECT_GT(close.Level(Mix::Side::Right), 1.5f * close.Level(Mix::Side::Left));
    m_Source.Owner().SetPosition({0.0f, 0.0f, -6.0f});
    // The sound falls off evenly between 2 and 10, so at 6 it is at (10 - 6) / (10 - 2) = 0.5, and
    // at 10 it is silent.
    EXPECT_NEAR(HearOnce(m_Note).Level() / close.Level(), 0.5f, 0.03f);
    m_Source.Owner().SetPosition({0.0f, 0.0f, -10.0f});
    EXPECT_EQ(HearOnce(m_Note).Peak(), 0.0f);
}

TEST_F(LoopbackTest, APileOfLoudSoundsDoesNotClipAndGivesItsChannelsBack) {
    const float alone = HearOnce(m_Note).Level();
    for (int i = 0; i < 200; ++i)
        m_Source.PlayOneShot(AudioClip("explosion"));
    // The loopback device does not clamp, so a mix that clipped would go far past full scale.
    EXPECT_NEAR(Hear(6.0).Peak(), 1.0f, 1e-4f);
    // A single note must be heard again after the pile, which needs free channels and a mix that
    // is no longer held down.
    EXPECT_GT(HearOnce(m_Note).Level(), 0.5f * alone);
}

} // namespace
} // namespace plink
