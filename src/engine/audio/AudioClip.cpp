/*
 * Answers questions about clips by looking their names up in the SoundLibrary.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"

namespace plink {

std::vector<AudioClip> AudioClip::List(std::string_view prefix) {
    const SoundLibrary::Sounds& sounds = Local<SoundLibrary>().All();
    AudioClips clips;
    // Names with a common prefix lie side by side in the sorted map, so the first mismatch ends
    // the search. An empty prefix lists everything.
    for (auto entry = sounds.lower_bound(prefix); entry != sounds.end() && entry->first.starts_with(prefix); ++entry)
        clips.emplace_back(entry->first);
    return clips;
}

float AudioClip::Length() const {
    const Sound* sound = Local<SoundLibrary>().Find(m_Name);
    return sound ? float(sound->Seconds()) : 0.0f;
}

AudioClip DrawClip(const AudioClips& clips) {
    return clips.empty() ? AudioClip() : clips[Random::Range(0, int(clips.size()))];
}

} // namespace plink
