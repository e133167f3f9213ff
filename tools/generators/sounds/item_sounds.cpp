/*
 * Composes a sound for each item, either by rendering a voice of its own or by layering Boom,
 * Clang, Whoosh, Bell and Sparkle at set times. Later layers may run past the first, as MixInto
 * lengthens the signal to fit. WriteItemSounds names each result and gives it a peak, which sets
 * its loudness next to the other files whatever the gains inside it add up to.
 */
#include "generators/sounds/instruments.h"
#include "generators/sounds/sound_folder.h"

// A use sound is cut off when its item expires, so each fades within the time that its item runs.
namespace Sounds {
namespace {

/// A burning jet that winds up and dies away.
Signal Jet(float seconds, float fromFrequency, float toFrequency) {
    Noise noise(11);
    Filter roar;
    Oscillator whine;
    return Render(seconds, [&](float t) {
        // The square root makes the glide quick at first: after a quarter of the time it is
        // already halfway.
        const float frequency = Glide(fromFrequency, toFrequency, std::sqrt(t / seconds));
        const float flame = roar.Low(noise(), frequency, 1.5f) * (1 + 0.25f * Wobble(t, 27));
        // The fall takes the last 70% of the time, so the jet is at full level only briefly, near
        // the start.
        return (2 * flame + 0.06f * whine.Sine(frequency)) * Ramp(t, 0.06f) * Ramp(seconds - t, seconds * 0.7f);
    });
}

// Takes the jet by value and returns it with a thump at the front. The thump lasts 0.5 s, less
// than the jets it is used on, so their length stays as it was.
Signal Ignited(Signal jet) {
    MixInto(jet, Boom(0.5f, 65), 0, 0.6f);
    return jet;
}

Signal Nova() {
    constexpr float kBuildUp = 2;
    Oscillator charge;
    Filter filter;
    Signal nova = Render(kBuildUp, [&](float t) {
        const float progress = t / kBuildUp;
        const float flutter = 0.7f + 0.3f * Wobble(t, 4 + 9 * progress);
        // Pitch, cutoff and loudness all climb with the same progress, which builds the tension up
        // to the blast.
        return filter.Low(charge.Saw(Glide(90, 900, progress)), Glide(400, 5000, progress), 2) * flutter * progress *
               0.45f;
    });
    // The blast comes in at 1.92 s, before the charge ends at 2 s, and so covers the charge's
    // closing fade. The whole lasts 3.12 s.
    MixInto(nova, Boom(1.2f, 45), kBuildUp - 0.08);
    return nova;
}

// A short pop, a party horn from 0.05 s to 0.55 s, and bells that start at 0.2 s and trail off
// about 2.1 s in.
Signal Confetti() {
    Signal party = Boom(0.14f, 190);
    Oscillator reed;
    Filter horn;
    MixInto(party,
            Render(0.5f,
                   [&](float t) { return horn.Band(reed.Saw(Glide(380, 540, Ramp(t, 0.1f))), 1400) * Swell(t, 0.5f); }),
            0.05, 1.4f);
    MixInto(party, Sparkle(1.6f, 18), 0.2, 0.6f);
    return party;
}

Signal Ghost() {
    constexpr float kSeconds = 1.8f;
    Oscillator wail;
    Oscillator echo;
    Signal ghost = Render(kSeconds, [&](float t) {
        const float frequency = 380 * (1 + 0.6f * Swell(t, kSeconds)) * (1 + 0.025f * Wobble(t, 6));
        // A ratio of 1.19 is close to three semitones, so the second voice keeps a mournful minor
        // third above the first through every bend.
        return (wail.Sine(frequency) + 0.5f * echo.Sine(1.19f * frequency)) * Swell(t, kSeconds) * 0.4f;
    });
    MixInto(ghost, Whoosh(kSeconds, 2500, 500, 0.3f), 0, 0.4f);
    return WithReverb(ghost, 0.4f, 0.8f);
}

Signal Explosion() {
    Signal explosion = Boom(1.4f, 50);
    MixInto(explosion, Clang(0.5f, 240), 0.02, 0.3f);
    return explosion;
}

Signal OilSlick() {
    Signal spill = Whoosh(0.4f, 1800, 350, 0.02f);
    double time = 0;
    for (const float frequency : {260.0f, 190.0f, 320.0f, 150.0f}) {
        // Declared inside the loop so that each bubble starts from a fresh phase. Its pitch nearly
        // triples in 0.14 s, from 260 to about 770 Hz for the first.
        Oscillator bubble;
        MixInto(spill, Render(0.14f, [&](float t) { return bubble.Sine(frequency * (1 + 14 * t)) * Decay(t, 0.04f); }),
                time);
        time += 0.09;
    }
    return spill;
}

Signal Flail() {
    Signal swings;
    for (int swing = 0; swing < 11; ++swing) {
        const double time = 0.4 * swing;
        // The first swing gets the ramp's value at 2 of 5 and the fourth reaches 5 of 5, so the
        // flail gathers force over the first swings. Eleven swings of 0.4 s make 4.4 s.
        MixInto(swings, Whoosh(0.4f, 900, 300, 0.18f), time, Ramp(static_cast<float>(swing + 2), 5));
        MixInto(swings, Clang(0.16f, swing % 2 == 0 ? 1450 : 1700), time + 0.1, 0.16f);
    }
    return swings;
}

Signal FlailHit() {
    Signal hit = Clang(1.1f, 270);
    MixInto(hit, Boom(0.4f, 75), 0, 0.7f);
    return hit;
}

Signal Protect() {
    Signal shield = Whoosh(0.5f, 700, 4500, 0.25f);
    double time = 0;
    // `time` is raised before it is used, so the bells start at 0.06, 0.12 and 0.18 s, just after
    // the whoosh sets in.
    for (const int note : {76, 83, 88}) MixInto(shield, Bell(note, 1.1f), time += 0.06, 0.5f);
    return WithReverb(shield, 0.25f, 0.6f);
}

Signal Impact() {
    Signal ram = Boom(0.6f, 60);
    MixInto(ram, Clang(0.3f, 190), 0, 0.7f);
    return ram;
}

Signal BackFlip() {
    constexpr float kSeconds = 0.9f;
    Oscillator whistle;
    Signal flip = Render(kSeconds, [&](float t) {
        // The pitch swells over 1.17 s but the sound ends at 0.9 s, so the whistle is cut before
        // its pitch has come all the way back.
        return whistle.Sine(450 + 750 * Swell(t, 1.3f * kSeconds)) * Swell(t, kSeconds) * 0.25f;
    });
    MixInto(flip, Whoosh(kSeconds, 400, 2400, 0.45f), 0);
    return flip;
}

Signal Wheelie() {
    constexpr float kSeconds = 0.48f;
    Oscillator revs;
    Filter filter;
    return Render(kSeconds, [&](float t) {
        const float frequency = Glide(90, 260, Swell(t, 1.5f * kSeconds));
        // The cutoff stays at seven times the pitch, 630 Hz at 90 Hz, so the engine keeps its
        // character as it revs up. The tanh roughens the saw before the filter rounds it off.
        return filter.Low(std::tanh(3 * revs.Saw(frequency)), 7 * frequency, 2) * Swell(t, kSeconds);
    });
}

Signal Magnet() {
    constexpr float kSeconds = 4.8f;
    Oscillator hum;
    Oscillator beat;
    Filter filter;
    return Render(kSeconds, [&](float t) {
        const float frequency = Glide(82, 164, t / kSeconds);
        // The second voice is 1.5% sharp, so the two beat against each other, faster as the pitch
        // rises: about 1.2 times a second at 82 Hz and 2.5 at 164 Hz.
        const float field = hum.Saw(frequency) + beat.Square(frequency * 1.015f) / 2;
        return filter.Low(field, 900 + 600 * Wobble(t, 3 + t / 2), 4) * Ramp(t, 0.1f) * Ramp(kSeconds - t, 1.5f);
    });
}

Signal BeachBall() {
    Signal bounces;
    // Bounces of 0.5 s start 0.6 s apart, which leaves a short silence between them. The last
    // starts at 4.2 s and ends at 4.7 s.
    for (int bounce = 0; bounce < 8; ++bounce) {
        Oscillator spring;
        const float frequency = bounce % 2 == 0 ? 190 : 235;
        const Signal boing = Render(0.5f, [&](float t) {
            // The pitch drifts upwards through the bounce, while the wobble on top of it dies out
            // like a spring coming to rest.
            return spring.Sine(frequency * (1 + 2.2f * t) * (1 + 0.3f * Wobble(t, 21) * Decay(t, 0.16f))) *
                   Decay(t, 0.12f);
        });
        MixInto(bounces, boing, 0.6 * bounce);
    }
    return bounces;
}

}  // namespace

void WriteItemSounds(const SoundFolder& folder) {
    folder.WriteEffect("boost", Ignited(Jet(2.6f, 500, 1800)), 0.65f);
    folder.WriteEffect("nos", Ignited(Jet(4.8f, 900, 4200)), 0.65f);
    folder.WriteEffect("missile", Ignited(Jet(2.2f, 3800, 900)), 0.7f);
    folder.WriteEffect("explosion", Explosion(), 0.75f);
    folder.WriteEffect("nova", Nova(), 0.8f);
    folder.WriteEffect("confetti", Confetti(), 0.7f);
    folder.WriteEffect("ghost", Ghost(), 0.55f);
    folder.WriteEffect("oil_slick", OilSlick(), 0.7f);
    folder.WriteEffect("flail", Flail(), 0.7f);
    folder.WriteEffect("clang", FlailHit(), 0.75f);
    folder.WriteEffect("protect", Protect(), 0.55f);
    folder.WriteEffect("impact", Impact(), 0.7f);
    folder.WriteEffect("back_flip", BackFlip(), 0.6f);
    folder.WriteEffect("wheelie", Wheelie(), 0.5f);
    folder.WriteEffect("magnet", Magnet(), 0.5f);
    folder.WriteEffect("beach_ball", BeachBall(), 0.55f);
}

}  // namespace Sounds
