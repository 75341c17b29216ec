/*
 * Plays the short cues. Most go through PlayCue, which sets the pitch of the shared m_UI source
 * and then adds a one-shot to it; the coin sounds use m_TroopSpecialSounds, so their pitch changes
 * leave m_UI alone. Harvests are timed from one call to the next, and an average of the intervals
 * picks the clip. CanPlay stands before each playback and turns away an empty clip or a missing
 * source, so callers need no checks of their own.
 */
#include "presentation/sound/SoundMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/Logging.h"

#include <fmt/format.h>

#include <numeric>

namespace plink {
namespace {

// Counted in frames, so the time it spans depends on the frame rate: 150 frames are 2.5 seconds at
// 60 frames a second.
constexpr int kRepeatWindowFrames = 150;
constexpr float kRepeatPitchStep = 0.05f;
constexpr float kHighestRepeatPitch = 2.0f;
constexpr std::size_t kHarvestsRemembered = 4;

// An empty clip is logged as an error, since a cue was left without its sound; a missing source is
// passed over silently.
bool CanPlay(const AudioClip& clip, const SoundMusicManager::Source& source) {
    if (!clip)
        Logging::LogError("SoundMusicManager: Cannot play a sound as there is no audio clip set.");
    return clip && source;
}

void SetPitch(const SoundMusicManager::Source& source, float pitch) {
    if (source)
        source->SetPitch(pitch);
}

} // namespace

// clang-format off
void SoundMusicManager::PlayUIClick()                  { PlayCue(UIClick); }
void SoundMusicManager::PlayUIBack()                   { PlayCue(UIBack); }
void SoundMusicManager::PlayUIPopup()                  { PlayCue(UIPopup); }
void SoundMusicManager::PlayUISelect()                 { PlayCue(UISelect); }
void SoundMusicManager::PlayUIHighlight()              { PlayCue(UIHighlight); }
void SoundMusicManager::PlayUIZoom()                   { PlayCue(UIZoom, 1.3f, 2.0f); }
void SoundMusicManager::PlayUIUnlockFeedback()         { PlayCue(UIUnlockFeedback, 1.0f, 1.15f); }
void SoundMusicManager::PlayUIUnlockFeedbackComplete() { PlayCue(UIUnlockFeedbackComplete, 1.0f, 1.15f); }
void SoundMusicManager::PlayUISpawnFacility()          { PlayCue(UISpawnFacility); }
void SoundMusicManager::PlayUISpawnTroop()             { PlayCue(UISpawnTroop, 1.0f, 1.1f); }
void SoundMusicManager::PlayUISpawnBuilding()          { PlayCue(UISpawnBuilding, 1.0f, 1.1f); }
void SoundMusicManager::PlayUICameraReset()            { PlayCue(UICameraReset); }
void SoundMusicManager::PlayUIChangeSkin()             { PlayCue(UIChangeSkin); }
void SoundMusicManager::PlayUIActivateSpecialAbility() { PlayCue(UIActivateSpecialAbility, 0.9f, 1.1f); }
void SoundMusicManager::PlayUISpecialAbility2()        { PlayCue(UISpecialAbility2); }
void SoundMusicManager::PlayUIPrestigeSfx()            { PlayCue(UIPrestigeSfx); }
void SoundMusicManager::PlayRareSpawnZoom()            { PlayCue(RareSpawnZoom, 0.9f, 1.1f); }
void SoundMusicManager::PlayRareSpawnSword()           { PlayCue(RareSpawnSword, 0.9f, 1.1f); }
void SoundMusicManager::PlayCannonBlast()              { PlayCue(CannonBlast, 0.8f, 1.2f); }
// The same clip as PlayCannonBlast at about twice the pitch, roughly an octave higher.
void SoundMusicManager::PlayHighCannonBlast()          { PlayCue(CannonBlast, 1.8f, 2.2f); }
void SoundMusicManager::PlayExplosion()                { PlayCue(Explosion, 0.8f, 1.2f); }
void SoundMusicManager::PlayHighExplosion()            { PlayCue(Explosion, 1.8f, 2.2f); }
void SoundMusicManager::PlayZap()                      { PlayCue(Zap, 0.8f, 1.2f); }
void SoundMusicManager::PlaySonar()                    { PlayCue(Sonar, 0.8f, 1.2f); }
void SoundMusicManager::PlayTikoInteract()             { PlayCue(DrawClip(TikoInteract), 0.8f, 1.2f); }
void SoundMusicManager::PlayVarnInteract()             { PlayCue(DrawClip(VarnInteract), 0.8f, 1.2f); }
void SoundMusicManager::PlayKoggInteract()             { PlayCue(DrawClip(KoggInteract), 0.8f, 1.2f); }
void SoundMusicManager::PlayUIHqLevelUp()              { PlayRisingCue(UIHqLevelUp, m_LastUIHqLevelUpFrame); }
void SoundMusicManager::PlayUIFacilityLevelUp()        { PlayRisingCue(UIFacilityLevelUp, m_LastUIFacLevelUpFrame); }
void SoundMusicManager::PlayRareEventStart()           { PlaySingleAudio(RareEventStart, m_UI); }
void SoundMusicManager::PlayAMBWind()                  { PlaySingleAudio(AMBWind, m_Ambience); }
void SoundMusicManager::PlayAMBForest()                { PlaySingleAudio(AMBForest, m_Ambience2); }
// clang-format on

void SoundMusicManager::PlayUISlideSmall() {
    SetPitch(m_UI, Random::Range(1.2f, 1.4f));
    PlayAudio(UISlideSmall, m_UI);
}

void SoundMusicManager::PlayUICoinCollect() {
    SetPitch(m_TroopSpecialSounds, Random::Range(1.0f, 1.5f));
    PlaySingleAudio(UICoinCollect, m_TroopSpecialSounds);
}

void SoundMusicManager::PlayUICoinHarvest() {
    if (timeBetweenList.size() < kHarvestsRemembered)
        timeBetweenList.push_back(timeBetweenHarvest);
    if (timeBetweenList.size() == kHarvestsRemembered) {
        timeBetweenList[counter] = timeBetweenHarvest;
        counter = (counter + 1) % (kHarvestsRemembered - 1);
    }
    // The list holds at least one interval by now, so getAverageTimeForHarvest cannot divide by
    // zero.
    const float average = getAverageTimeForHarvest();
    const std::size_t index = returnPlinkCounter(average);
    Logging::Log(fmt::format("Average Speed :  {}", average));
    Logging::Log(fmt::format("clip no: {}", index));

    // An index beyond the list becomes an empty clip, which CanPlay logs; the coin sound that
    // follows is still played.
    PlaySingleAudio(index < UICoinHarvest.size() ? UICoinHarvest[index] : AudioClip(), m_TroopSpecialSounds);
    PlayUICoinCollect();
    // Cleared last, because the interval was needed above; OnFrame counts up from here to the next
    // harvest.
    timeBetweenHarvest = 0.0f;
}

float SoundMusicManager::getAverageTimeForHarvest() const {
    return std::accumulate(timeBetweenList.begin(), timeBetweenList.end(), 0.0f) / float(timeBetweenList.size());
}

int SoundMusicManager::returnPlinkCounter(float averageSeconds) const {
    // For the band below each threshold. An average that lies on a threshold, or above them all, takes the first clip.
    constexpr std::array<int, 7> kClipOfBand{6, 5, 4, 3, 2, 0, 1};
    // A binary search, so speedThresholds must ascend. With limits that start 0.15, 0.25, 0.4, an
    // average of 0.2 stops at 0.25, the second band, and takes clip 5; an average of 2.0 passes a
    // last limit of 1.5 and takes clip 0.
    const auto limit = std::ranges::lower_bound(speedThresholds, averageSeconds);
    return limit == speedThresholds.end() || *limit == averageSeconds ? 0
                                                                      : kClipOfBand[limit - speedThresholds.begin()];
}

void SoundMusicManager::PlayCue(const AudioClip& clip, float pitch) {
    // Set for each cue, even at 1.0, or a cue would inherit the pitch of the one before.
    SetPitch(m_UI, pitch);
    PlaySingleAudio(clip, m_UI);
}

void SoundMusicManager::PlayCue(const AudioClip& clip, float lowestPitch, float highestPitch) {
    PlayCue(clip, Random::Range(lowestPitch, highestPitch));
}

void SoundMusicManager::PlayRisingCue(const AudioClip& clip, FrameNumber& lastPlayed) {
    // m_UI is tested here because its pitch is read below. Quick repeats run 1.0, 1.05, 1.1 and so
    // on up to 2.0. The step starts from the source's present pitch, so another cue in between
    // changes where the rise goes on from.
    const bool isRepeat = m_UI && lastPlayed && Time::FrameCount() - *lastPlayed <= kRepeatWindowFrames;
    PlayCue(clip, isRepeat ? std::min(m_UI->Pitch() + kRepeatPitchStep, kHighestRepeatPitch) : 1.0f);
    lastPlayed = Time::FrameCount();
}

void SoundMusicManager::PlaySingleAudio(const AudioClip& clip, const Source& source) {
    // A one-shot overlaps what is already playing, so a muted source that is busy gets no more of
    // them; a muted but idle one still does.
    if (CanPlay(clip, source) && !(source->IsPlaying() && source->IsMuted()))
        source->PlayOneShot(clip);
}

void SoundMusicManager::PlayAudio(const AudioClips& clips, const Source& source) {
    PlaySingleAudioDelayed(DrawClip(clips), source, 0.0f);
}

void SoundMusicManager::PlaySingleAudioDelayed(const AudioClip& clip, const Source& source, float delaySeconds) {
    if (!CanPlay(clip, source))
        return;
    source->SetClip(clip);
    source->PlayDelayed(delaySeconds);
}

} // namespace plink
