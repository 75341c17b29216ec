/*
 * Checks the manager that plays the interface cues and decides which music is heard. Cues are
 * judged by the newest entries in the engine's list of plays, and music by the clips audible in
 * the mix after some seconds have passed. Music begins only once loading is reported complete, so
 * most music tests call FinishLoading first. Raids, boosts and the prestige then take over from
 * the island's music and must give it back.
 */
#include "presentation/sound/SoundMusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "foundation/GlobalEvents.h"
#include "presentation/sound/SoundScene.h"
#include "support/EngineTest.h"
#include "support/Mix.h"

namespace plink {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Manager = SoundMusicManager;

class SoundMusicManagerTest : public EngineTest {
protected:
    SoundMusicManagerTest() {
        AddSound(Scenes::ActiveRoot());
        RunFrames(2);
    }

    // Looked up on each call, because the reload test destroys the manager and makes a new one.
    static Manager& Sound() { return *Manager::Instance(); }
    // Reports the end of loading and leaves time for the music to fade in.
    static void FinishLoading() {
        GlobalEvents::SendLoadSceneDataCompleteEvent();
        RunSeconds(3.0);
    }
    // Leaves out ambience and cues, so the tests can list the exact music expected.
    static std::vector<std::string> Music() {
        std::vector<std::string> clips = Mix::AudibleClips();
        std::erase_if(clips, [](const std::string& clip) { return !clip.starts_with("music_"); });
        return clips;
    }
};

TEST_F(SoundMusicManagerTest, EveryCuePlaysItsClipWithinItsPitches) {
    // The clip is compared as a prefix: a name that ends in an underscore, such as "ui_slide_",
    // stands for a group of variants. A cue without pitches must play at exactly 1.
    struct Cue {
        void (Manager::*play)();
        const char* clip;
        float lowest = 1.0f, highest = 1.0f;
    };
    const Cue cues[] = {
        {&Manager::PlayUIClick, "ui_click"},
        {&Manager::PlayUIZoom, "ui_zoom", 1.3f, 2.0f},
        {&Manager::PlayRareEventStart, "raid_start", 1.3f, 2.0f},
        {&Manager::PlayUIBack, "ui_back"},
        {&Manager::PlayUIPopup, "ui_popup"},
        {&Manager::PlayUISelect, "ui_select"},
        {&Manager::PlayUIHighlight, "ui_highlight"},
        {&Manager::PlayUISlideSmall, "ui_slide_", 1.2f, 1.4f},
        {&Manager::PlayUIUnlockFeedback, "ui_unlock", 1.0f, 1.15f},
        {&Manager::PlayUIUnlockFeedbackComplete, "ui_unlock_complete", 1.0f, 1.15f},
        {&Manager::PlayUIHqLevelUp, "ui_hq_level_up"},
        {&Manager::PlayUIFacilityLevelUp, "ui_facility_level_up"},
        {&Manager::PlayUISpawnFacility, "ui_spawn_facility"},
        {&Manager::PlayUISpawnTroop, "ui_spawn_troop", 1.0f, 1.1f},
        {&Manager::PlayUISpawnBuilding, "ui_spawn_building", 1.0f, 1.1f},
        {&Manager::PlayUICameraReset, "ui_camera_reset"},
        {&Manager::PlayUIChangeSkin, "ui_change_skin"},
        {&Manager::PlayUIActivateSpecialAbility, "ui_confirm", 0.9f, 1.1f},
        {&Manager::PlayUISpecialAbility1, "ui_auto_tap"},
        {&Manager::PlayUISpecialAbility2, "ui_payout"},
        {&Manager::PlayUIPrestigeSfx, "ui_prestige"},
        {&Manager::PlayRareSpawnZoom, "raid_zoom", 0.9f, 1.1f},
        {&Manager::PlayRareSpawnSword, "raid_sword", 0.9f, 1.1f},
        {&Manager::PlayCannonBlast, "cannon_blast", 0.8f, 1.2f},
        {&Manager::PlayHighCannonBlast, "cannon_blast", 1.8f, 2.2f},
        {&Manager::PlayExplosion, "explosion", 0.8f, 1.2f},
        {&Manager::PlayHighExplosion, "explosion", 1.8f, 2.2f},
        {&Manager::PlayZap, "zap", 0.8f, 1.2f},
        {&Manager::PlaySonar, "sonar", 0.8f, 1.2f},
        {&Manager::PlayTikoInteract, "tiko_voice_", 0.8f, 1.2f},
        {&Manager::PlayVarnInteract, "varn_voice_", 0.8f, 1.2f},
        {&Manager::PlayKoggInteract, "kogg_voice_", 0.8f, 1.2f},
        {&Manager::PlayUICoinCollect, "coin_collect", 1.0f, 1.5f},
    };
    for (const Cue& cue : cues) {
        (Sound().*cue.play)();
        // The newest play must belong to the cue just called, so each entry is checked before the
        // next one plays.
        const Audio::Play play = Audio::Plays().back();
        EXPECT_THAT(play.clip, ::testing::StartsWith(cue.clip));
        EXPECT_TRUE(play.pitch >= cue.lowest && play.pitch <= cue.highest) << cue.clip << " at " << play.pitch;
    }
}

// Each level-up in quick succession raises the pitch by 0.05. After 1.0, 1.05 and 1.1, twenty more
// would reach 2.1, so the next one shows the ceiling of 2.0. A gap of 150 frames still continues
// the rise, while 151 starts again at 1.0.
TEST_F(SoundMusicManagerTest, QuickLevelUpsRiseToAnOctaveAndAPauseResetsThem) {
    const auto levelUpAfter = [](int frames) {
        RunFrames(frames);
        Sound().PlayUIHqLevelUp();
        return Audio::Plays().back().pitch;
    };
    EXPECT_FLOAT_EQ(levelUpAfter(10), 1.0f);
    EXPECT_FLOAT_EQ(levelUpAfter(10), 1.05f);
    EXPECT_FLOAT_EQ(levelUpAfter(150), 1.1f);
    for (int i = 0; i < 20; ++i)
        levelUpAfter(1);
    EXPECT_FLOAT_EQ(levelUpAfter(1), 2.0f);
    EXPECT_FLOAT_EQ(levelUpAfter(151), 1.0f);
}

TEST_F(SoundMusicManagerTest, AMissingClipIsAnErrorAndABusyMutedSourceSkipsCues) {
    Sound().UIBack = {};
    Sound().PlayUIBack();
    EXPECT_THAT(TakeErrors(), ElementsAre("SoundMusicManager: Cannot play a sound as there is no audio clip set."));

    // Of the three calls below just one adds a play: the second click finds the muted source busy,
    // and the last call has no source to play on.
    const std::size_t before = Audio::Plays().size();
    Sound().m_UI->SetMuted(true);
    Sound().PlayUIClick();
    Sound().PlayUIClick();
    Sound().PlaySingleAudio(Sound().UIClick, nullptr);
    EXPECT_EQ(Audio::Plays().size(), before + 1);
}

TEST_F(SoundMusicManagerTest, TheHarvestClipFollowsTheRhythm) {
    Sound().speedThresholds = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f};
    // The averages are 0.5, 1.5, 4.5, 6.5 and, the second entry replaced, 5.9.
    const std::pair<double, const char*> harvests[] = {{0.45, "coin_harvest_6"},
                                                       {2.5, "coin_harvest_5"},
                                                       {10.5, "coin_harvest_2"},
                                                       {6.5, "coin_harvest_1"},
                                                       {0.1, "coin_harvest_0"}};
    // The choice rests on more than the latest pause: 0.45 seconds at the start gives clip 6, yet
    // 0.1 after the long pauses gives clip 0.
    for (const auto& [pause, clip] : harvests) {
        RunSeconds(pause);
        Sound().PlayUICoinHarvest();
        // The harvest clip is the second newest play, since the same call starts another one after
        // it.
        EXPECT_EQ(Audio::Plays().rbegin()[1].clip, clip);
    }
}

TEST_F(SoundMusicManagerTest, MusicWaitsForTheIslandAndAQueuedChangeForTheNextFadeIn) {
    EXPECT_THAT(Music(), ElementsAre());
    FinishLoading();
    EXPECT_THAT(Mix::AudibleClips(), ElementsAre("ambience_forest", "music_island"));
    // Asking for the island's music while it is already playing must leave it playing.
    Sound().PlayBGMChill();
    EXPECT_EQ(Sound().GetMusicState(Sound().m_BGM), BGMState::PLAYING);

    // An empty change silences the music and leaves it silent until loading is next reported
    // complete, which brings the island's music back.
    Sound().QueueMusicChange({}, Sound().m_BGM);
    RunSeconds(3.0);
    EXPECT_THAT(Music(), ElementsAre());
    FinishLoading();
    EXPECT_THAT(Music(), ElementsAre("music_island"));

    // The music must be stopped first here; the bed is then what the next fade-in brings, in place
    // of the island's music.
    Sound().KillAudioBGM();
    Sound().PlayBGMSilence();
    FinishLoading();
    EXPECT_THAT(Music(), ElementsAre("music_bed"));
}

TEST_F(SoundMusicManagerTest, PrestigeTakesTheMusicAndGivesItBack) {
    FinishLoading();
    Sound().PlayPrestigeBgm();
    RunSeconds(1.0);
    EXPECT_THAT(Music(), ElementsAre("music_prestige"));

    // Ends the prestige music; the background has to be started and faded in separately.
    Sound().KillAudioUI();
    Sound().StartBackgroundMusic();
    Sound().FadeInMusic();
    // Waits past the full length of the island's clip, when music that had played just once would
    // be over.
    RunSeconds(Sound().BGMChill[0].Length() + 5.0);
    EXPECT_THAT(Music(), ElementsAre("music_island"));
}

TEST_F(SoundMusicManagerTest, RaidsAndBoostsBringTheirMusicAndTheIslandsReturns) {
    FinishLoading();
    Sound().PlayRareEventBGM();
    EXPECT_THAT(Music(), ElementsAre("music_raid"));
    Sound().FadeOutRareEvent();
    RunSeconds(1.0);
    // One second into the fade both are heard; after 2.1 seconds the raid's source must have
    // stopped altogether, not merely be quiet.
    EXPECT_THAT(Music(), ElementsAre("music_island", "music_raid"));
    RunSeconds(1.1);
    EXPECT_FALSE(Sound().m_RareEventAudioSource->IsPlaying());

    // The frenzy outranks a raid that comes and goes.
    Sound().PlayUISpecialAbility3();
    Sound().PlayRareEventBGM();
    // Ending the raid must not bring the island's music back while the frenzy still runs.
    Sound().FadeOutRareEvent();
    RunSeconds(1.0);
    EXPECT_THAT(Music(), ElementsAre("music_tap_frenzy"));
    Sound().FadeOutAbility3();
    RunSeconds(20.1);
    EXPECT_THAT(Music(), ElementsAre("music_island"));

    // The second run shows that the boost can start afresh after its source was faded out and
    // stopped.
    for (int run = 0; run < 2; ++run) {
        Sound().PlayUISpecialAbility1();
        // The boost's music comes in late: not yet heard after 2.9 seconds, but there beside the
        // island's after 3.9.
        RunSeconds(2.9);
        EXPECT_THAT(Music(), Not(Contains("music_auto_tap")));
        RunSeconds(1.0);
        EXPECT_THAT(Music(), ElementsAre("music_auto_tap", "music_island"));
        Sound().FadeOutAbility1();
        // Half the volume after 2.5 seconds and a stopped source after 5.1 fit an even fade over
        // five seconds.
        RunSeconds(2.5);
        EXPECT_NEAR(Sound().m_Ability1AudioSource->Volume(), 0.5f, 0.02f);
        RunSeconds(2.6);
        EXPECT_FALSE(Sound().m_Ability1AudioSource->IsPlaying());
    }
}

TEST_F(SoundMusicManagerTest, AReloadDuringARaidDoesNotLeaveTheIslandSilent) {
    Sound().PlayRareEventBGM();
    // The manager goes while the raid's music still holds the island's back, and FadeOutRareEvent
    // is never called. Nothing of that may carry over to the new manager.
    Sound().Owner().Destroy();
    // Lets the old manager go before the new one is added.
    RunFrames();
    AddSound(Scenes::ActiveRoot());
    RunFrames(2);
    FinishLoading();
    EXPECT_THAT(Music(), ElementsAre("music_island"));
}

} // namespace
} // namespace plink
