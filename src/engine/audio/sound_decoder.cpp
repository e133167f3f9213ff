/*
 * Opens a sound file through libsndfile and hands out its samples as 16-bit integers, block by
 * block, moving the library's read position forward until `Rewind` takes it back to the first
 * frame.
 */
#include "engine/audio/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine {

SoundDecoder::SoundDecoder(const std::filesystem::path& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) throw std::runtime_error(std::string("The sound cannot be read: ") + sf_strerror(nullptr));
    if (info.channels > 2 || info.frames <= 0) throw std::runtime_error("The sound is empty, or not mono or stereo.");
    channels = info.channels;
    sampleRate = info.samplerate;
    frameCount = info.frames;
}

std::size_t SoundDecoder::Read(std::span<std::int16_t> samples) {
    // Lossy files overshoot full scale, and the library's own conversion would wrap round to a loud crack.
    std::array<float, 2048> block{};
    std::size_t done = 0;
    while (done < samples.size()) {
        // The library reads whole frames only, so a caller with a stereo file must pass a span of
        // even length; the block's 2048 is even itself.
        const auto wanted = static_cast<sf_count_t>(std::min(block.size(), samples.size() - done));
        const sf_count_t count = sf_read_float(file.get(), block.data(), wanted);
        if (count <= 0) break;
        for (const float sample : std::span(block).first(count)) {
            constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
            // A sample of 1.2 is clamped to 1 and becomes 32767; -1 becomes -32767, so -32768
            // never occurs.
            samples[done++] = static_cast<std::int16_t>(std::max(-1.0f, std::min(1.0f, sample)) * kFullScale);
        }
    }
    return done;
}

void SoundDecoder::Rewind() {
    sf_seek(file.get(), 0, SEEK_SET);
}

}  // namespace Engine
