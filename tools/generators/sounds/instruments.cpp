/*
 * Turns small synthesis recipes into finished signals. Most instruments hand Render a lambda that
 * computes one sample at time t. Oscillators, noise and filters are locals captured by reference:
 * Render calls the lambda once a sample in time order, which carries their state from one sample
 * to the next, and each new note starts with fresh ones. Sparkle instead mixes finished Bell
 * notes. Levels are only relative here, since the folder scales each sound when writing it.
 */
#include "generators/sounds/instruments.h"

#include <array>

namespace Sounds {
namespace {

/// Three saws slightly out of tune, which sounds wide and alive.
class SawStack {
public:
    // `detune` is a fraction of the frequency: 0.005 at 440 Hz gives 437.8, 440 and 442.2 Hz. Call
    // it once a sample, because each call moves all three oscillators on.
    float operator()(float frequency, float detune) {
        return (low.Saw(frequency * (1 - detune)) + middle.Saw(frequency) + high.Saw(frequency * (1 + detune))) / 3;
    }

private:
    Oscillator low{0.13};
    Oscillator middle{0.41};
    Oscillator high{0.83};
};

}  // namespace

// The pitch settles on 48 Hz well before the loudness fades, which makes the thump. The tanh
// squashes the 1.8-fold drive back below 1 and thickens the tone.
Signal Kick() {
    Oscillator body;
    return Render(0.3f,
                  [&](float t) { return std::tanh(1.8f * body.Sine(48 + 130 * Decay(t, 0.022f)) * Decay(t, 0.09f)); });
}

Signal Snare() {
    Oscillator skin;
    Noise noise;
    Filter wires;
    return Render(0.3f, [&](float t) {
        return 0.6f * skin.Sine(175 + 70 * Decay(t, 0.015f)) * Decay(t, 0.045f) +
               wires.Band(noise(), 3200, 0.5f) * Decay(t, 0.07f);
    });
}

Signal HiHat(float lifetime) {
    Noise noise(2);
    Filter filter;
    return Render(6 * lifetime, [&](float t) { return filter.Band(noise(), 9500, 1.2f) * Decay(t, lifetime); });
}

Signal Cymbal() {
    Noise noise(3);
    Filter filter;
    return Render(2.4f,
                  [&](float t) { return filter.Band(noise(), 5000 + 2500 * Decay(t, 0.4f), 0.7f) * Decay(t, 0.5f); });
}

Signal Bass(int note, float seconds) {
    Oscillator saw;
    Oscillator sub;
    Filter filter;
    return Render(seconds, [&](float t) {
        // A rising saw has an upside-down sine as its fundamental, so subtracting the sub
        // strengthens the low end where adding it would thin it out.
        return 0.7f * filter.Low(saw.Saw(Pitch(note)), 330 + 1300 * Decay(t, 0.06f), 1.4f) -
               0.4f * sub.Sine(Pitch(note));
    });
}

// The result is 0.35 s longer than asked for, so a chord still fades while the next one starts.
Signal Pad(int note, float seconds) {
    constexpr float kRelease = 0.35f;
    SawStack saws;
    Filter filter;
    return Render(seconds + kRelease, [&](float t) {
        // The time left equals kRelease exactly at t = seconds, so the release starts where the
        // note proper ends.
        const float level = Ramp(t, 0.18f) * Ramp(seconds + kRelease - t, kRelease);
        return filter.Low(saws(Pitch(note), 0.005f), 1100 + 900 * Swell(t, seconds)) * level;
    });
}

Signal Pluck(int note, float seconds) {
    Oscillator square;
    Filter filter;
    return Render(seconds, [&](float t) {
        return filter.Low(square.Square(Pitch(note)), 700 + 4200 * Decay(t, 0.045f), 1.3f) * Decay(t, seconds / 3);
    });
}

Signal Lead(int note, float seconds) {
    SawStack saws;
    Oscillator square;
    Filter filter;
    return Render(seconds, [&](float t) {
        // Vibrato of at most about 0.6% that waits 0.15 s before it grows, so quick notes stay
        // steady and held ones sing.
        const float frequency = Pitch(note) * (1 + 0.006f * Wobble(t, 5.5f) * Ramp(t - 0.15f, 0.3f));
        // Half the frequency puts the square an octave below the saws, as body.
        const float tone = saws(frequency, 0.004f) + 0.3f * square.Square(frequency / 2);
        return filter.Low(tone, 2600 + 2600 * Decay(t, 0.12f)) * Ramp(t, 0.008f) * (0.7f + 0.3f * Decay(t, 0.15f));
    });
}

Signal Brass(int note, float seconds) {
    SawStack saws;
    Filter filter;
    return Render(seconds, [&](float t) {
        // One curve drives both cutoff and loudness, so the note is brightest when loudest: the
        // cutoff is 4800 Hz at a blow of 1 and 600 Hz at 0.
        const float blow = Ramp(t, 0.035f) * (0.6f + 0.4f * Decay(t, 0.25f)) * Ramp(seconds - t, seconds / 2);
        return filter.Low(saws(Pitch(note), 0.003f), 600 + 4200 * blow) * blow;
    });
}

Signal Bell(int note, float seconds) {
    Oscillator carrier;
    Oscillator overtone;
    Oscillator strike;
    return Render(seconds, [&](float t) {
        // The strike sits at 4.1 times the pitch, off the harmonic series, and fades in a fixed
        // 0.03 s, while the two tones below it ring in proportion to the note's length.
        return carrier.Sine(Pitch(note)) * Decay(t, seconds / 4) +
               0.35f * overtone.Sine(2 * Pitch(note)) * Decay(t, seconds / 7) +
               0.2f * strike.Sine(4.1f * Pitch(note)) * Decay(t, 0.03f);
    });
}

Signal Whoosh(float seconds, float fromFrequency, float toFrequency, float peakTime) {
    Noise noise(4);
    Filter band;
    Filter top;
    return Render(seconds, [&](float t) {
        const float frequency = Glide(fromFrequency, toFrequency, t / seconds);
        // One ramp climbs until peakTime and the other falls from there to the end, so peakTime
        // must lie between 0 and `seconds`.
        const float level = Ramp(t, peakTime) * Ramp(seconds - t, seconds - peakTime);
        // A lower band lets less of the noise through, which the last factor makes up for.
        return top.Low(band.Band(noise(), frequency, 1.6f), 3 * frequency) * level * level *
               std::sqrt(9000 / frequency);
    });
}

Signal Boom(float seconds, float frequency) {
    Oscillator thud;
    Noise noise(5);
    Filter filter;
    return Render(seconds, [&](float t) {
        // The rumble darkens faster than it fades, as its cutoff drops with seconds / 14 and its
        // level with seconds / 4.5.
        const float rumble = filter.Low(noise(), 250 + 4500 * Decay(t, seconds / 14)) * Decay(t, seconds / 4.5f);
        return std::tanh(3.5f * rumble +
                         1.3f * thud.Sine(frequency * (1 + 2 * Decay(t, 0.03f))) * Decay(t, seconds / 6));
    });
}

Signal Clang(float seconds, float frequency) {
    constexpr std::array kPartials = {1.0f, 1.47f, 2.09f, 2.76f, 3.93f, 5.4f};
    return Render(seconds, [&](float t) {
        float sum = 0;
        // The ratios are not whole numbers, which sounds like metal rather than a string. Higher
        // partials die sooner: over 1.1 s the lowest decays with 0.275 s, the highest with 0.051
        // s.
        for (const float partial : kPartials)
            sum += Wobble(t, frequency * partial) * Decay(t, seconds / 4 / partial) / 3;
        return sum;
    });
}

Signal Sparkle(float seconds, int count) {
    constexpr std::array kPentatonic = {84, 86, 88, 91, 93, 96, 98, 100};
    Signal signal;
    for (int i = 0; i < count; ++i) {
        // The first term climbs from 0 to 5 and the second cycles through 0, 2, 1, so the index
        // stays within the eight notes. With a count of 8 the steps are 0, 2, 2, 2, 5, 4, 4, 7.
        const int step = i * 6 / count + i * 2 % 3;
        const int note = kPentatonic[static_cast<size_t>(step)];
        MixInto(signal, Bell(note, 0.35f), seconds * static_cast<float>(i) / static_cast<float>(count), 0.5f);
    }
    return signal;
}

}  // namespace Sounds
