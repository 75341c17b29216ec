/*
 * Measures the level and peak of the mix while the game's sounds are played the way a busy player
 * would trigger them. SetUp builds the sound scene on a loopback device, and the tests then set
 * the two switches, play for a while and take the mix. Taking it also starts the next measurement,
 * so the order of Take calls decides which seconds a level covers.
 */
#include "engine/audio/Audio.h"
#include "foundation/GlobalEvents.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/sound/Audio_UnitData.h"
#include "presentation/sound/ModelSounds.h"
#include "presentation/sound/SoundMusicManager.h"
#include "presentation/sound/SoundScene.h"
#include "support/Mix.h"
#include "support/PlatformTest.h"

namespace plink {
namespace {

using ::testing::ElementsAre;
using Manager = SoundMusicManager;

// The least level that the ambience must exceed; the busy minute must reach ten times as much,
// 0.04.
constexpr float kAudibleLevel = 0.004f;

// What the player hears, through the loopback device and under the two switches.
class SoundMixTest : public PlatformTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Audio::OpenLoopback());
        // SetSwitches writes to this object through its Instance, so it has to exist first.
        NewObject().Add<PlayerPreferenceInterface>();
        AddSound(Scenes::ActiveRoot());
        m_Troop = Instantiate("Troop", [](SceneObject& model) {
                      AddUnitSounds(model, UnitSoundSet::Kogg);
                  }).Get<Audio_UnitData>();
        RunFrames(2);
        // The music waits for this event, and the seconds after it let the fade-in finish.
        GlobalEvents::SendLoadSceneDataCompleteEvent();
        RunSeconds(3.0);
    }

    static Manager& Sound() { return *Manager::Instance(); }

    static void SetSwitches(bool sound, bool music) {
        PlayerPreferenceInterface::Instance()->SetSfxStatus(sound);
        PlayerPreferenceInterface::Instance()->SetMusicStatus(music);
        // The preferences only hold the values here; these two calls make the manager take them
        // up.
        Sound().UpdateSoundSettings();
        Sound().UpdateMusicSettings();
        RunSeconds(0.2);
        // Throws away what was mixed before and during the change, so the next Take holds sound
        // under the new switches alone.
        Mix::Take();
    }

    // Ten taps a second, with a purchase, a chattering troop and an explosion in each second.
    void PlayBusily(int seconds, std::initializer_list<void (Manager::*)()> alsoEachSecond = {}) {
        for (int second = 0; second < seconds; ++second) {
            Sound().PlayUIHqLevelUp();
            m_Troop->PlayIdleVO(m_Troop->IdleVO);
            Instantiate("Explosion", AddExplosionSound);
            for (const auto cue : alsoEachSecond)
                (Sound().*cue)();
            for (int tap = 0; tap < 10; ++tap) {
                Sound().PlayUICoinCollect();
                // Three frames after each of ten taps make the thirty frames of one second.
                RunFrames(3);
            }
        }
    }

    // Three stretches of twenty seconds: auto tap, raid and frenzy. The fade-outs are not waited
    // for, so the music of one stretch overlaps the start of the next.
    Mix PlayAMinute() {
        Sound().PlayUISpecialAbility1();
        PlayBusily(20);
        Sound().FadeOutAbility1();
        Sound().PlayRareEventBGM();
        PlayBusily(20, {&Manager::PlayCannonBlast, &Manager::PlayZap, &Manager::PlayHighExplosion});
        Sound().FadeOutRareEvent();
        Sound().PlayUISpecialAbility3();
        PlayBusily(20);
        return Mix::Take();
    }

    Handle<Audio_UnitData> m_Troop;
};

TEST_F(SoundMixTest, MusicAmbienceAndCuesAreEachHeardUnderTheirOwnSwitch) {
    SetSwitches(false, true);
    PlayBusily(10);
    const float music = Mix::Take().Level();
    // The taps, voices and explosions were all triggered but leave no clip, as the sound switch is
    // off.
    EXPECT_THAT(Mix::AudibleClips(), ElementsAre("music_island"));

    SetSwitches(true, false);
    RunSeconds(10.0);
    const float ambience = Mix::Take().Level();
    EXPECT_THAT(Mix::AudibleClips(), ElementsAre("ambience_forest"));
    PlayBusily(10);
    // Music is still off, so this is ambience and cues together.
    const float withCues = Mix::Take().Level();

    EXPECT_GT(ambience, kAudibleLevel);
    // For an ambience of 0.01, the music must be above 0.02 and the cues above the music.
    EXPECT_GT(music, 2.0f * ambience);
    EXPECT_GT(withCues, music);
}

TEST_F(SoundMixTest, ABusyMinuteStaysBelowFullScale) {
    const Mix mix = PlayAMinute();
    EXPECT_GT(mix.Level(), 10.0f * kAudibleLevel);
    EXPECT_LT(mix.Peak(), 1.0f);
}

TEST_F(SoundMixTest, ABusyMinuteIsSilentWithBothSwitchesOff) {
    SetSwitches(false, false);
    EXPECT_EQ(PlayAMinute().Peak(), 0.0f);
}

// The troop is inactive while the settings are applied, so it has to pick up the switch when it
// comes back. Off comes first, so the second pass also proves that it is unmuted again.
TEST_F(SoundMixTest, AUnitThatWasHiddenWhenTheSwitchFlippedFollowsIt) {
    for (const bool on : {false, true}) {
        m_Troop->Owner().SetActive(false);
        SetSwitches(on, true);
        m_Troop->Owner().SetActive(true);
        m_Troop->PlayMove(m_Troop->Move);
        EXPECT_EQ(m_Troop->IsAnyAudioSourcePlaying(), on);
    }
}

} // namespace
} // namespace plink
