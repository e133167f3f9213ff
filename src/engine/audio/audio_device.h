#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Engine {

class AudioClip;
class SoundDecoder;

enum class AudioOutput {
    Silent,
    Speakers,  ///< Silent too, when the machine has none.
    Loopback,  ///< The mix is made on request, for tests and tools.
};

/// How a playing sound is heard right now.
struct VoiceMix {
    float Gain = 1;
    float Pitch = 1;
    float Pan = 0;  ///< From -1, left, to 1, right. Stereo clips are not panned.
    bool Loop = false;
};

/// The sound output. While one exists, it is the one that sources play on.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 48000;

    /// One playing sound, which stops when this goes. It has to go before its device.
    class Voice;

    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// None while the game runs silently.
    static AudioDevice* Current();

    /// Starts a sound. Gives none when the device has no voice left.
    std::unique_ptr<Voice> Play(const AudioClip& clip, const VoiceMix& mix);
    void SetPaused(bool paused);
    /// Loopback only: the next `seconds` of the mix, left and right samples in turn.
    std::vector<float> RenderLoopback(float seconds);

private:
    void Open(AudioOutput output);
    unsigned BufferOf(const AudioClip& clip);

    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    std::map<std::filesystem::path, unsigned> buffers;
};

class AudioDevice::Voice {
public:
    Voice(unsigned source, std::unique_ptr<SoundDecoder> stream);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Call every frame: it also feeds a streamed sound.
    void Update(const VoiceMix& mix);

private:
    void FeedStream(bool loop);

    unsigned source;
    std::unique_ptr<SoundDecoder> stream;
    std::vector<unsigned> streamBuffers;
    std::vector<unsigned> idleBuffers;
    std::vector<std::int16_t> samples;
};

}  // namespace Engine
