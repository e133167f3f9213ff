/*
 * Plays sounds through OpenAL, short clips from fully decoded buffers shared by file, long ones
 * through a queue of small buffers. Play chooses the way, creates a source and hands it to a
 * Voice, whose Update then sets position, gain and pitch and refills the queue. Decoded buffers
 * stay cached until the device goes, and voices must be gone by then because their sources use
 * those buffers and the context.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_decoder.h"
#include "engine/base/log.h"
#include "engine/platform/muted_standard_error.h"

namespace Engine {
namespace {

/// Together these hold two seconds, which outlasts the loading of a race.
constexpr int kStreamBuffers = 16;
constexpr int kStreamBuffersPerSecond = 8;
/// Decoding is spread over frames, so that starting the music causes no hitch.
constexpr int kStreamBuffersPerUpdate = 4;
/// The sine of the angle at which stereo speakers stand.
constexpr float kSpeakerOffset = 0.5f;
// A pitch of zero or less is raised to this, so a source is never asked to stand still or run
// backwards.
constexpr float kMinPitch = 0.01f;

// Set only by a device that got a context, so callers see null while the game is silent.
AudioDevice* current = nullptr;

void Fill(ALuint buffer, const SoundDecoder& format, std::span<const std::int16_t> samples) {
    // OpenAL positions mono buffers only, which is why stereo clips ignore the pan.
    alBufferData(buffer, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.SampleRate());
}

ALint QuerySource(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

AudioDevice::AudioDevice(AudioOutput output) {
    if (output == AudioOutput::Silent) return;
    Open(output);
    // Covers a missing device as well as a failed context; in the second case the destructor still
    // closes the device.
    if (context == nullptr) {
        Log::Info("There is no sound device; running silently.");
        return;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // Sources work out their own roll-off.
    current = this;
}

void AudioDevice::Open(AudioOutput output) {
    std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE};
    if (output == AudioOutput::Loopback) {
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        // A loopback device has no format of its own, so the context must be given one. It has to
        // match the stereo floats that RenderLoopback hands over.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    } else {
        const MutedStandardError muted;
        device = alcOpenDevice(nullptr);
    }
    // OpenAL reads the attributes up to a terminating zero.
    attributes.push_back(0);
    if (device != nullptr) context = alcCreateContext(device, attributes.data());
}

AudioDevice::~AudioDevice() {
    if (context != nullptr) {
        // The order matters: buffers need the current context to be deleted, a context must not be
        // current when destroyed, and the device closes last.
        for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        current = nullptr;
    }
    if (device != nullptr) alcCloseDevice(device);
}

AudioDevice* AudioDevice::Current() {
    return current;
}

std::unique_ptr<AudioDevice::Voice> AudioDevice::Play(const AudioClip& clip, const VoiceMix& mix) {
    auto stream = clip.IsStreamed() ? std::make_unique<SoundDecoder>(clip.File()) : nullptr;
    const ALuint buffer = stream ? 0 : BufferOf(clip);
    ALuint source = 0;
    alGenSources(1, &source);
    // The source stays 0 when OpenAL cannot create one.
    if (source == 0) return nullptr;

    // Relative to the listener, a position is just a direction, which Voice::Update derives from
    // the pan.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Buffer 0 leaves a streamed source empty, ready for queued buffers.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    auto voice = std::make_unique<Voice>(source, std::move(stream));
    // Before playing, so that the first sample already has the right mix and a stream has
    // something queued.
    voice->Update(mix);
    alSourcePlay(source);
    return voice;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    if (const auto known = buffers.find(clip.File()); known != buffers.end()) return known->second;
    SoundDecoder decoder(clip.File());
    std::vector<std::int16_t> samples(decoder.FrameCount() * decoder.Channels());
    // Read returns the number of samples it delivered, so a file shorter than announced leaves no
    // silent tail.
    samples.resize(decoder.Read(samples));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Fill(buffer, decoder, samples);
    return buffers[clip.File()] = buffer;
}

void AudioDevice::SetPaused(bool paused) {
    // Halts the whole device, so voices resume where they were.
    if (context != nullptr) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

std::vector<float> AudioDevice::RenderLoopback(float seconds) {
    // Half a second is 24000 frames, or 48000 floats. Without a context they stay zero.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> mix(static_cast<std::size_t>(frames) * 2);
    if (context != nullptr) alcRenderSamplesSOFT(device, mix.data(), frames);
    return mix;
}

AudioDevice::Voice::Voice(unsigned source, std::unique_ptr<SoundDecoder> stream)
    : source(source), stream(std::move(stream)) {
    if (!this->stream) return;
    streamBuffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, streamBuffers.data());
    idleBuffers = streamBuffers;
    // The added frame rounds up: at 11025 Hz, 11025 / 8 gives 1378, so a buffer holds 1379 frames
    // for each channel.
    samples.resize(static_cast<std::size_t>(this->stream->SampleRate() / kStreamBuffersPerSecond + 1) *
                   this->stream->Channels());
}

AudioDevice::Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &source);
    if (stream) alDeleteBuffers(kStreamBuffers, streamBuffers.data());
}

void AudioDevice::Voice::Update(const VoiceMix& mix) {
    const float sideways = std::clamp(mix.Pan, -1.0f, 1.0f) * kSpeakerOffset;
    // Keeps the source on a unit circle in front of the listener: a pan of 1 gives x = 0.5 and z =
    // -0.87.
    alSource3f(source, AL_POSITION, sideways, 0, -std::sqrt(1 - sideways * sideways));
    alSourcef(source, AL_GAIN, std::max(mix.Gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(mix.Pitch, kMinPitch));
    // OpenAL would loop just the queued buffers of a stream, so FeedStream rewinds the decoder
    // instead.
    alSourcei(source, AL_LOOPING, mix.Loop && !stream ? AL_TRUE : AL_FALSE);
    if (stream) FeedStream(mix.Loop);
}

void AudioDevice::Voice::FeedStream(bool loop) {
    // Asked first: a source that runs dry during this call still has played buffers queued, and waits a frame.
    const bool ranDry = QuerySource(source, AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = QuerySource(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        // OpenAL writes the freed buffer's name into the new slot.
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    }
    for (int i = 0; i < kStreamBuffersPerUpdate && !idleBuffers.empty(); ++i) {
        std::size_t count = stream->Read(samples);
        // Nothing read means the end of the file. A second empty read, after rewinding, ends the
        // loop below instead of repeating forever.
        if (count == 0 && loop) {
            stream->Rewind();
            count = stream->Read(samples);
        }
        if (count == 0) break;
        Fill(idleBuffers.back(), *stream, std::span(samples).first(count));
        alSourceQueueBuffers(source, 1, &idleBuffers.back());
        idleBuffers.pop_back();
    }
    // A source that was never started is not AL_STOPPED, so the first feeding leaves the start to
    // Play. A finished sound has nothing queued and stays stopped.
    if (ranDry && QuerySource(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

}  // namespace Engine
