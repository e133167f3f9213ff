#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;

namespace Engine {

/// Reads a mono or stereo WAV or Ogg file piece by piece.
class SoundDecoder {
public:
    /// Throws `std::runtime_error` when the file is not such a sound.
    explicit SoundDecoder(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// A frame is one sample of each channel.
    std::int64_t FrameCount() const { return frameCount; }

    /// Fills `samples` with the next interleaved frames. Returns the number of samples, which is less at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frameCount = 0;
};

}  // namespace Engine
