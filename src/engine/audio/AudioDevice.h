#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace plink {

struct Sound;

// An OpenAL Soft device with a fixed number of channels, each of which plays one sound at a time. It loads a sound's
// samples when a channel first needs them, and lets go of a long sound's once none does.
class AudioDevice {
public:
    using Channel = std::size_t;
    static constexpr std::size_t kChannelCount = 64;

    // Both give null when the device cannot be had.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    std::size_t FreeChannels() const;
    // Takes a free channel, which begins to sound at the next Commit.
    std::optional<Channel> Start(const Sound& sound, float pitch, double fromSeconds);
    // The pan runs from -1, left, to 1, and moves mono sounds only.
    void Shape(Channel channel, float gain, float pan, bool looping);
    // Both give the channel back: the first lets it reach the end of its sound, the second fades it out at once.
    void LetRing(Channel channel);
    void Cut(Channel channel);
    // Once a frame. A loopback device mixes that much sound.
    void Commit(float seconds);

    void SetPaused(bool paused);
    std::vector<float> TakeCapture() { return std::move(m_Capture); }

private:
    enum class Use { Free, Starting, Held, Ringing, Fading };
    struct Slot {
        unsigned source = 0;
        Use use = Use::Free;
        const Sound* sound = nullptr;
        float fadedSeconds = 0.0f;
    };
    struct Context;

    static std::unique_ptr<AudioDevice> Open(std::unique_ptr<Context> context, std::vector<int> attributes);
    explicit AudioDevice(std::unique_ptr<Context> context);

    unsigned BufferOf(const Sound& sound);
    void Free(Slot& slot);
    void MixIntoCapture(float seconds);

    std::unique_ptr<Context> m_Context;
    std::vector<Slot> m_Slots;
    std::map<const Sound*, unsigned> m_Buffers;
    std::vector<float> m_Capture;
    double m_FramesOwed = 0.0;
};

} // namespace plink
