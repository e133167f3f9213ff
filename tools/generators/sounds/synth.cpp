/*
 * Supplies the building blocks that the instruments are made of: oscillators, noise and a filter
 * that keep state from sample to sample, and functions that work on whole signals. Render turns a
 * voice into a signal, MixInto layers signals, and the reverb returns echoes alone for the caller
 * to mix in.
 */
#include "generators/sounds/synth.h"

#include <algorithm>

namespace Sounds {
namespace {

float TimeOf(size_t sample) {
    return static_cast<float>(static_cast<double>(sample) / kSampleRate);
}

}  // namespace

// Adds up the phase in cycles and keeps only the fraction. Since it runs on from the last value,
// the pitch may change at any sample without a jump in the wave.
float Oscillator::Advance(float frequency) {
    phase += static_cast<double>(frequency) / kSampleRate;
    phase -= std::floor(phase);
    return static_cast<float>(phase);
}

// The plain saw, 2 * phase - 1, jumps from 1 to -1, which aliases harshly. Within one step of the
// jump the two corrections bend the wave so that it passes through 0 at the edge; elsewhere both
// are 0. The frequency must be positive.
float Oscillator::SawAt(float phase, float frequency) {
    const float step = frequency / kSampleRate;
    const float sinceEdge = std::max(1 - phase / step, 0.0f);
    const float untilEdge = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + sinceEdge * sinceEdge - untilEdge * untilEdge;
}

float Oscillator::Square(float frequency) {
    const float now = Advance(frequency);
    // Two saws half a cycle apart differ by a constant: at phase 0.25 it is -0.5 - 0.5 = -1, at
    // 0.75 it is 1. Advance runs just once, so both share one phase.
    return SawAt(now, frequency) - SawAt(std::fmod(now + 0.5f, 1.0f), frequency);
}

float Noise::operator()() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The shifts are a xorshift generator, whose state must not be 0, as it would stay there. With
    // 32 bits of state the top 24 fit a float exactly and map to -1 up to just below 1.
    return static_cast<float>(state >> 8) * 0x1p-23f - 1;
}

Filter::Outputs Filter::Step(float input, float cutoff, float resonance) {
    const float gain = std::tan(kTwoPi / 2 * std::clamp(cutoff, 10.0f, 18000.0f) / kSampleRate);
    const float damping = 1 / resonance;
    // Solves for the high output first, since band and low in this step both depend on it. Then
    // both states move on, so call this once for each sample.
    const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const float band = gain * high + bandState;
    const float low = gain * band + lowState;
    bandState = gain * high + band;
    lowState = gain * band + low;
    return {low, band, high};
}

Signal Render(float seconds, const Voice& voice) {
    // These short fades come on top of the voice's own envelope, so that no sound starts or stops
    // with a click.
    constexpr float kFadeIn = 0.0015f;
    constexpr float kFadeOut = 0.02f;
    Signal signal(SampleCount(seconds));
    for (size_t i = 0; i < signal.size(); ++i) {
        const float t = TimeOf(i);
        signal[i] = voice(t) * Ramp(t, kFadeIn) * Ramp(seconds - t, kFadeOut);
    }
    return signal;
}

Signal RenderLoop(float seconds, const Voice& voice) {
    constexpr float kSettling = 0.25f;
    constexpr float kOverlap = 0.04f;
    // A loop of 1 s renders 1.33 s and keeps 0.25 to 1.25 s, after the filters have settled. The
    // second overlap keeps the closing fade of Render out of the part that is blended.
    const Signal longer = Render(kSettling + seconds + 2 * kOverlap, voice);
    const auto first = longer.begin() + static_cast<long>(SampleCount(kSettling));
    Signal loop(first, first + static_cast<long>(SampleCount(seconds)));
    for (size_t i = 0; i < SampleCount(kOverlap); ++i) {
        // Starts from what would have followed the loop's end and blends into its own beginning,
        // so the jump back is seamless.
        loop[i] = std::lerp(first[static_cast<long>(loop.size() + i)], loop[i], TimeOf(i) / kOverlap);
    }
    return loop;
}

void MixInto(Signal& signal, const Signal& part, double startSeconds, float gain) {
    const size_t start = SampleCount(startSeconds);
    // Grows the signal with silence when the part reaches past its end, and never shortens it.
    signal.resize(std::max(signal.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) signal[start + i] += part[i] * gain;
}

Signal Reverberation(const Signal& signal, float tailSeconds, int variant) {
    constexpr size_t kEchoDelays[] = {1321, 1597, 1867, 2131, 2411, 2707};
    constexpr size_t kDiffusionDelays[] = {557, 223, 89};
    constexpr float kDullness = 0.35f;
    const size_t shift = 37 * static_cast<size_t>(variant);

    Signal echoes(signal.size() + SampleCount(tailSeconds));
    for (const size_t delay : kEchoDelays) {
        Signal line(delay + shift);
        // Chosen so that an echo falls to a thousandth, or -60 dB, after `tailSeconds`, whatever
        // the length of its line.
        const float feedback = std::pow(0.001f, TimeOf(line.size()) / tailSeconds);
        float dulled = 0;
        for (size_t i = 0; i < echoes.size(); ++i) {
            float& slot = line[i % line.size()];
            // The slot still holds what went in one full delay ago, so it must be read before it
            // is overwritten. Blending with the last value dulls each repeat a little more.
            echoes[i] += slot / 3;
            dulled = std::lerp(slot, dulled, kDullness);
            slot = (i < signal.size() ? signal[i] : 0) + dulled * feedback;
        }
    }
    for (const size_t delay : kDiffusionDelays) {
        Signal line(delay + shift);
        for (size_t i = 0; i < echoes.size(); ++i) {
            float& slot = line[i % line.size()];
            // An all-pass stage: it smears the echoes in time and leaves the balance of
            // frequencies alone.
            const float fed = echoes[i] + slot / 2;
            echoes[i] = slot - fed / 2;
            slot = fed;
        }
    }
    return echoes;
}

Signal WithReverb(Signal signal, float amount, float tailSeconds) {
    MixInto(signal, Reverberation(signal, tailSeconds), 0, amount);
    return signal;
}

}  // namespace Sounds
