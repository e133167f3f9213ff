#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

/// The parts of a small synthesiser. Times are in seconds and frequencies in hertz. Oscillators, noise and filters
/// keep state, so each is called exactly once for each sample.
namespace Sounds {

constexpr int kSampleRate = 44100;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

using Signal = std::vector<float>;
/// Gives the sample at a time.
using Voice = std::function<float(float t)>;

inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

/// Of a MIDI note number: 69 is the A at 440 Hz.
inline float Pitch(int note) {
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

/// 1 at the start, falling to a third after `lifetime`; 0 before the start.
inline float Decay(float t, float lifetime) {
    return t < 0 ? 0 : std::exp(-t / lifetime);
}

/// From 0 to 1 over `duration`, and level outside it.
inline float Ramp(float t, float duration) {
    return std::fmin(std::fmax(t / duration, 0.0f), 1.0f);
}

/// Up from 0 to 1 and down again over `duration`.
inline float Swell(float t, float duration) {
    return std::sin(Ramp(t, duration) * kTwoPi / 2);
}

/// A frequency that moves from one value to another by equal musical steps.
inline float Glide(float from, float to, float progress) {
    return from * std::pow(to / from, progress);
}

/// From -1 to 1.
inline float Wobble(float t, float frequency) {
    return std::sin(kTwoPi * frequency * t);
}

class Oscillator {
public:
    explicit Oscillator(double startPhase = 0) : phase(startPhase) {}

    float Sine(float frequency) { return std::sin(kTwoPi * Advance(frequency)); }
    // The edges of these two are rounded off, or their overtones would fold back as noise.
    float Saw(float frequency) { return SawAt(Advance(frequency), frequency); }
    float Square(float frequency);

private:
    float Advance(float frequency);
    static float SawAt(float phase, float frequency);

    double phase;
};

class Noise {
public:
    explicit Noise(uint32_t seed = 1) : state(seed * 2654435761u + 1) {}
    float operator()();

private:
    uint32_t state;
};

/// Two poles. A higher `resonance` rings more at the cut-off.
class Filter {
public:
    float Low(float input, float cutoff, float resonance = 0.7f) { return Step(input, cutoff, resonance).Low; }
    /// Passes the cut-off itself unchanged.
    float Band(float input, float cutoff, float resonance = 2) {
        return Step(input, cutoff, resonance).Band / resonance;
    }
    float High(float input, float cutoff, float resonance = 0.7f) { return Step(input, cutoff, resonance).High; }

private:
    struct Outputs {
        float Low;
        float Band;
        float High;
    };
    Outputs Step(float input, float cutoff, float resonance);

    float bandState = 0;
    float lowState = 0;
};

/// Fades in and out over a few milliseconds, so that it never clicks.
Signal Render(float seconds, const Voice& voice);
/// Its end runs on into its start. Tones should fit a whole number of times into the length.
Signal RenderLoop(float seconds, const Voice& voice);

/// Adds `part` from that time on, lengthening `signal` if need be.
void MixInto(Signal& signal, const Signal& part, double startSeconds, float gain = 1);
/// The echoes alone, as a hall would return them; longer than the input. Different `variant`s suit left and right.
Signal Reverberation(const Signal& signal, float tailSeconds, int variant = 0);
Signal WithReverb(Signal signal, float amount, float tailSeconds);

}  // namespace Sounds
