/*
 * Scales signals to a peak and writes them through libsndfile, effects as mono 16-bit WAV and
 * music as stereo Ogg Vorbis. Both public methods pass Write a signal it may change; WriteMusic
 * first interleaves its two sides.
 */
#include "generators/sounds/sound_folder.h"

#include <algorithm>
#include <sndfile.hh>
#include <stdexcept>

namespace Sounds {
namespace {

void Write(const std::filesystem::path& path, int format, int channels, Signal samples, float peak) {
    // max compares magnitudes but returns the sample with its sign, hence the outer abs. A loudest
    // sample of -1.6 and a peak of 0.8 halve everything.
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    for (float& sample : samples) sample *= peak / loudest;

    SndfileHandle file(path.c_str(), SFM_WRITE, format, channels, kSampleRate);
    // The Vorbis encoder keeps what it is given on the stack, so it is fed in pieces.
    constexpr size_t kPiece = 8192;
    for (size_t first = 0; first < samples.size(); first += kPiece) {
        // Counts single samples, not stereo pairs. As kPiece is even, no pair is split between two
        // writes.
        const auto count = static_cast<sf_count_t>(std::min(kPiece, samples.size() - first));
        if (file.write(&samples[first], count) != count)
            throw std::runtime_error("Cannot write " + path.string() + ".");
    }
}

}  // namespace

void SoundFolder::WriteEffect(const std::string& name, Signal signal, float peak) const {
    Write(folder / (name + ".wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, std::move(signal), peak);
}

void SoundFolder::WriteMusic(const std::string& name, const Signal& left, const Signal& right, float peak) const {
    Signal interleaved;
    // `right` must be at least as long as `left`, whose length decides.
    for (size_t i = 0; i < left.size(); ++i) interleaved.insert(interleaved.end(), {left[i], right[i]});
    Write(folder / (name + ".ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, std::move(interleaved), peak);
}

}  // namespace Sounds
