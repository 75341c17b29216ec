/*
 * Passes the host's requests on to the engine's AudioSystem.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

namespace plink {
namespace {

bool SwitchTo(std::unique_ptr<AudioDevice> (*open)()) {
    AudioSystem& system = Local<AudioSystem>();
    // Must come before open(): an AudioDevice clears the current context when destroyed, which
    // would silence a new device opened before the old one closed.
    system.SetDevice(nullptr);
    system.SetDevice(open());
    return system.Device() != nullptr;
}

} // namespace

bool Audio::OpenDevice() {
    return SwitchTo(AudioDevice::OpenDefault);
}

bool Audio::OpenLoopback() {
    return SwitchTo(AudioDevice::OpenLoopback);
}

std::vector<float> Audio::TakeCapture() {
    AudioDevice* device = Local<AudioSystem>().Device();
    return device ? device->TakeCapture() : std::vector<float>();
}

std::vector<Audio::Play> Audio::Plays() {
    return Local<AudioSystem>().Plays();
}

} // namespace plink
