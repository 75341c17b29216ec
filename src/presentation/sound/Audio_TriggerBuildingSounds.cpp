#include "presentation/sound/Audio_TriggerBuildingSounds.h"

#include "engine/scene/SceneObject.h"
#include "presentation/sound/Audio_BuildingData.h"

namespace plink {
namespace {

using Data = Audio_BuildingData;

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

} // namespace

void Audio_TriggerBuildingSounds::OnAnimationEvent(std::string_view operation, int) {
    const Trigger* trigger = std::ranges::find(kTriggers, operation, &Trigger::operation);
    Data* data = Owner().Get<Data>();
    if (data && trigger != std::end(kTriggers))
        (data->*trigger->play)(data->*trigger->clips);
}

} // namespace plink
