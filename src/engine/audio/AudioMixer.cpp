/*
 * Works out a group's volume on demand from one running transition between two snapshots, so
 * nothing has to be updated each frame. Until a first transition is begun, both ends are empty and
 * every group is at 1.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Local.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace plink {
namespace {

struct Transition {
    AudioSnapshot from, to;
    double start = 0.0;
    float seconds = 0.0f;
};

} // namespace

float AudioSnapshot::VolumeOf(std::string_view group) const {
    const auto found = std::ranges::find(levels, group, &Level::group);
    return found == levels.end() ? 1.0f : found->volume;
}

void AudioMixer::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
    Transition& transition = Local<Transition>();
    AudioSnapshot present;
    // Groups from both ends are gathered, since one that is named at only one end still moves to
    // or from 1. This must finish before the transition is overwritten, because VolumeOf reads it.
    for (const AudioSnapshot* end : {&transition.from, &transition.to})
        for (const AudioSnapshot::Level& level : end->levels)
            if (std::ranges::count(present.levels, level.group, &AudioSnapshot::Level::group) == 0)
                present.levels.push_back({level.group, VolumeOf(level.group)});
    transition = {std::move(present), snapshot, Time::SinceStart(), seconds};
}

float AudioMixer::VolumeOf(std::string_view group) {
    const Transition& transition = Local<Transition>();
    const float elapsed = float(Time::SinceStart() - transition.start);
    // Also catches a length of zero, which the division below could not take. Going from 1 to 0.2
    // in 2 seconds, the volume after 0.5 seconds is 0.8.
    if (elapsed >= transition.seconds)
        return transition.to.VolumeOf(group);
    return Lerp(transition.from.VolumeOf(group), transition.to.VolumeOf(group), elapsed / transition.seconds);
}

} // namespace plink
