#include "presentation/sound/Audio_TriggerBuildingSounds.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/Audio_BuildingData.h"

namespace plink {
namespace {

using Data = Audio_BuildingData;

// From the start of one building's sound at rest to the next one's.
constexpr double kSecondsBetweenTurns = 2.5;

struct Trigger {
    std::string_view operation;
    void (Data::*play)(const AudioClips&);
    AudioClips Data::*clips;
};

constexpr Trigger kTriggers[] = {
    {"CalmIdleSFX", &Data::PlayAudioCalmAlert, &Data::CalmIdle},
    {"AlertIdleSFX", &Data::PlayAudioCalmAlert, &Data::AlertIdle},
    {"CalmToAlertSFX", &Data::PlayAudioCalmToAlert, &Data::CalmToAlert},
    {"AlertToCalmSFX", &Data::PlayAudioCalmToAlert, &Data::AlertToCalm},
    {"DestroySFX", &Data::PlayAudioCalmToAlert, &Data::Destruction},
    {"HitSFX", &Data::PlayAudioCalmToAlert, &Data::Hit},
    {"Complete", &Data::PlayAudioCalmToAlert, &Data::Complete},
    {"CalmIdleVO", &Data::PlayAudioAllVO, &Data::CalmVO},
    {"CalmToAlertVO", &Data::PlayAudioAllVO, &Data::CalmToAlertVO},
    {"AlertToCalmVO", &Data::PlayAudioAllVO, &Data::AlertToCalmVO},
    {"DestroyVO", &Data::PlayAudioAllVO, &Data::DestructionVO},
    {"HitVO", &Data::PlayAudioAllVO, &Data::HitVO},
};

bool IsInEarshot(const AudioSource& source) {
    const auto listeners = RunningSet<AudioListener>::All();
    const Vec3 ears = listeners.empty() ? Vec3(0.0f) : listeners.back()->Owner().Position();
    const auto& range = source.GetRange();
    return !range || glm::length(source.Owner().Position() - ears) < range->farDistance;
}

// Every building sounds at rest, and a full island has dozens: they take turns, so that of those that the camera can
// hear one at a time does, with a pause between turns. One that is out of earshot keeps quiet and holds no turn.
bool TakesItsTurnAtRest(Data& data) {
    struct Turn {
        Handle<Data> building;
        double startedAt = -kSecondsBetweenTurns;
    };
    Turn& last = Local<Turn>();
    const double now = Time::SinceStart();
    if (now - last.startedAt < kSecondsBetweenTurns && last.building && last.building.Get() != &data)
        return false;
    if (last.building && last.building->IsAudioCalmAlertPlaying())
        return false;
    if (!data.m_CalmAlert_AudioSource || !IsInEarshot(*data.m_CalmAlert_AudioSource))
        return false;
    last = {data, now};
    return true;
}

// The turns go round the sounds in order and draw on no chance: what the island does next is the same whether the
// camera is close enough to hear it or not.
void PlayAtRest(Data& data) {
    struct Round {
        std::size_t next = 0;
    };
    if (data.CalmIdle.empty() || !data.m_CanPlayAudio || !TakesItsTurnAtRest(data))
        return;
    AudioSource& source = *data.m_CalmAlert_AudioSource;
    source.SetClip(data.CalmIdle[Local<Round>().next++ % data.CalmIdle.size()]);
    source.Play();
}

} // namespace

void Audio_TriggerBuildingSounds::OnAnimationEvent(std::string_view operation, int) {
    const Trigger* trigger = std::ranges::find(kTriggers, operation, &Trigger::operation);
    Data* data = Owner().Get<Data>();
    if (!data || trigger == std::end(kTriggers))
        return;
    if (trigger->clips == &Data::CalmIdle)
        PlayAtRest(*data);
    else
        (data->*trigger->play)(data->*trigger->clips);
}

} // namespace plink
