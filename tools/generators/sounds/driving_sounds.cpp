/*
 * Synthesises the sounds of driving and writes them as effects: looping engines and tyres, and
 * single crash, boost and countdown sounds. Where a recipe hands a function to a renderer, the
 * oscillators, noise and filters captured by reference carry state from one sample to the next, so
 * each filter stage has an object of its own.
 */
#include "generators/sounds/instruments.h"
#include "generators/sounds/sound_folder.h"

namespace Sounds {
namespace {

/// The game plays an engine at 0.75 to 2 times this pitch.
struct EngineVoice {
    const char* Name;
    float CycleFrequency;  ///< Of all cylinders firing once; a multiple of 0.5, to fit the loop.
    int Cylinders;
    float Roughness;  ///< How unevenly they fire, 0..1.
    float Exhaust;    ///< The frequency at which the pipe rings.
    float Whine;      ///< The level of a turbine's or blower's tone.
};

constexpr EngineVoice kEngines[] = {
    {"engine_sport", 16, 6, 0.25f, 620, 0.02f},   {"engine_buzzy", 31, 4, 0.15f, 1050, 0},
    {"engine_muscle", 9.5f, 8, 0.6f, 400, 0.03f}, {"engine_truck", 9, 6, 0.45f, 300, 0.015f},
    {"engine_turbine", 12, 10, 0.1f, 800, 0.14f},
};

// The muscle engine runs 9.5 cycles a second with 8 cylinders, so it fires at 76 Hz and completes
// 19 cycles in the 2 s loop. The wobbles use whole multiples of those rates, so they fit the loop
// too.
Signal EngineLoop(const EngineVoice& engine) {
    const float firing = engine.CycleFrequency * static_cast<float>(engine.Cylinders);
    Oscillator pulses;
    Noise noise;
    Filter pipe;
    Filter muffler;
    Filter intake;
    Filter rumbleCut;
    return RenderLoop(2, [&](float t) {
        const float unevenness = 0.6f * Wobble(t, engine.CycleFrequency) + 0.4f * Wobble(t, 3 * engine.CycleFrequency);
        const float pulse = pulses.Saw(firing) * (1 + engine.Roughness * unevenness);
        // tanh holds the sum of pulse and pipe ring within -1..1, however strongly the pipe
        // resonates.
        const float burn = std::tanh(1.5f * pulse + 2 * pipe.Band(pulse, engine.Exhaust, 3));
        const float hiss = intake.Band(noise(), 2 * engine.Exhaust, 1) * (0.5f + 0.5f * pulse);
        const float whine = engine.Whine * (Wobble(t, 9 * firing) + 0.4f * Wobble(t, 14 * firing));
        // The whine joins after the filters, so the muffler does not dull it.
        return rumbleCut.High(muffler.Low(burn + 0.7f * hiss, 2.2f * engine.Exhaust), 45) + whine;
    });
}

/// Rubber that sticks and slips: a wandering tone over a roar.
Signal TyreLoop(float squealFrequency, float roarLevel) {
    Oscillator squeal;
    Oscillator overtone;
    Noise noise(7);
    Filter jitter;
    Filter ring;
    Filter roar;
    return RenderLoop(2, [&](float t) {
        // The jitter shifts the pitch itself, so tone, overtone and breath wander together.
        const float frequency =
            squealFrequency * (1 + 0.02f * Wobble(t, 3.5f) + 0.012f * Wobble(t, 11) + 0.7f * jitter.Low(noise(), 60));
        // At 2.02 instead of 2, the overtone of an 880 Hz squeal lies 17.6 Hz above the octave and
        // keeps drifting against the tone.
        const float tone = squeal.Sine(frequency) + 0.3f * overtone.Sine(2.02f * frequency);
        const float breath = ring.Band(noise(), 1.3f * frequency, 6);
        return 0.2f * tone * (0.75f + 0.25f * Wobble(t, 17)) + 1.2f * breath +
               roarLevel * roar.Band(noise(), 450, 0.8f);
    });
}

Signal Crash() {
    Signal crash = Boom(0.5f, 70);
    MixInto(crash, Clang(0.45f, 310), 0, 0.6f);
    MixInto(crash, Whoosh(0.45f, 3200, 1400, 0.02f), 0.02, 0.6f);
    return crash;
}

Signal DriftBoost() {
    Signal boost = Whoosh(0.9f, 500, 3600, 0.14f);
    MixInto(boost, Boom(0.35f, 85), 0, 0.5f);
    Oscillator zip;
    // Both uses of 0.45 must agree, so that the glide ends when the sound does.
    MixInto(boost, Render(0.45f, [&](float t) { return zip.Sine(Glide(330, 1500, t / 0.45f)) * Decay(t, 0.14f); }), 0,
            0.3f);
    return boost;
}

Signal Beep(int note, float seconds) {
    Oscillator square;
    Filter filter;
    return Render(seconds, [&](float t) {
        // Ramp gets the time left, not the time gone, and so fades out: over the last 0.15 s of a
        // 0.25 s beep.
        return filter.Low(square.Square(Pitch(note)), 2600) * Ramp(seconds - t, seconds * 0.6f);
    });
}

}  // namespace

void WriteDrivingSounds(const SoundFolder& folder) {
    // Four of these play at once under everything else.
    constexpr float kEnginePeak = 0.26f;
    // Four engines peaking at the same moment add up to 4 * 0.26 = 1.04.
    for (const EngineVoice& engine : kEngines) folder.WriteEffect(engine.Name, EngineLoop(engine), kEnginePeak);
    folder.WriteEffect("drift", TyreLoop(880, 1.3f), 0.6f);
    folder.WriteEffect("brake", TyreLoop(1350, 0.6f), 0.5f);
    folder.WriteEffect("crash", Crash(), 0.7f);
    folder.WriteEffect("drift_boost", DriftBoost(), 0.7f);
    folder.WriteEffect("countdown", WithReverb(Beep(69, 0.25f), 0.15f, 0.4f), 0.5f);
    folder.WriteEffect("countdown_end", WithReverb(Beep(81, 0.8f), 0.2f, 0.6f), 0.55f);
}

}  // namespace Sounds
