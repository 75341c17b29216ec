/*
 * Holds the playing rules that the sound components of models share. Enabling subscribes to the
 * sound setting and derives the type name; disabling undoes the subscription and leaves the
 * controller's limit. Audio_DataController measures distances here, sorts with CompareTo and sets
 * m_CanPlayAudio, which PlaySound obeys.
 */
#include "presentation/sound/Audio_Data.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "presentation/sound/Audio_DataController.h"
#include "presentation/sound/SoundSwitches.h"

#include <fmt/format.h>

namespace plink {

void Audio_Data::OnEnable() {
    GlobalEvents::OnAudioSettingsChanged.Add(this, &Audio_Data::ApplySoundSwitch);
    // "Tower(Clone)" becomes "Tower", so that copies of one model fall into one category. The
    // controller files by this name, so register only after enabling.
    m_typeName = Strings::Trim(Strings::ReplaceAll(Owner().Name(), "(Clone)", ""));
    // The switch may have been flipped while the model was hidden.
    ApplySoundSwitch();
}

void Audio_Data::OnDisable() {
    // Enabling does not join again: whoever wants the limit must register the object anew.
    RegisterToAudioDataController(false);
    GlobalEvents::OnAudioSettingsChanged.Remove(this, &Audio_Data::ApplySoundSwitch);
}

void Audio_Data::ApplySoundSwitch() {
    // Asks for the sources afresh each time, so one assigned since the last call is covered at the
    // next.
    for (const Source& source : Sources())
        if (source)
            source->SetEnabled(IsSoundSwitchedOn());
}

void Audio_Data::RegisterToAudioDataController(bool value) {
    if (!Audio_DataController::HasInstance())
        return;
    if (value)
        Audio_DataController::Instance()->AddToList(*this);
    else
        Audio_DataController::Instance()->RemoveFromList(*this);
}

void Audio_Data::UpdateDistaneFromListener(const SceneObject& listener) {
    m_DistanceFromCamera = glm::distance(listener.Position(), Owner().Position());
}

// Sorts the nearest first: a distance of 3 against 5 gives -1.
int Audio_Data::CompareTo(const Audio_Data* other) const {
    if (!other || m_DistanceFromCamera > other->m_DistanceFromCamera)
        return 1;
    return m_DistanceFromCamera < other->m_DistanceFromCamera ? -1 : 0;
}

// Source and clips are checked before the permission, so a model with an incomplete setup is
// reported even while the limit keeps it quiet.
void Audio_Data::PlaySound(const Source& source, const AudioClips& clips) const {
    if (!source) {
        Logging::LogError("Audio_UnitData: Cannot play a sound as there it does not have audio source.");
    } else if (clips.empty()) {
        Logging::LogWarning("Audio_UnitData: Cannot play a sound as there is no audio clip set.");
    } else if (m_CanPlayAudio) {
        source->SetClip(DrawClip(clips));
        source->Play();
    }
}

void Audio_Data::PlayDirect(const Source& source, const AudioClips& clips, std::string_view className) const {
    // Tested before the source, so a model with neither clips nor a source causes no message.
    if (clips.empty())
        return;
    if (source)
        PlaySound(source, clips);
    else
        Logging::LogWarning(fmt::format("{}: Cannot play a sound as there is no audio source component.", className));
}

void Audio_Data::StopAudioSource(const Source& source) {
    if (source)
        source->Stop();
}

// A missing source counts as not playing.
bool Audio_Data::IsAudioSourcePlaying(const Source& source) {
    return source && source->IsPlaying();
}

} // namespace plink
