/*
 * Composes the short sounds of the interface by mixing instruments at set times into one signal,
 * mostly adding reverb last so that all layers share one room. WriteInterfaceSounds renders each
 * and stores it under its name. Writing scales the loudest sample to a peak, so the gains here
 * only balance layers against each other.
 */
#include "generators/sounds/instruments.h"
#include "generators/sounds/sound_folder.h"

// The tunes are in C major, which sits well over both pieces of music.
namespace Sounds {
namespace {

Signal Click(float fromFrequency, float toFrequency) {
    Oscillator tone;
    return Render(
        0.1f, [&](float t) { return tone.Sine(Glide(fromFrequency, toFrequency, Ramp(t, 0.03f))) * Decay(t, 0.02f); });
}

Signal Coins() {
    Signal coins;
    double time = 0;
    // Each bell rings for 0.4 s but the next starts after 0.05 s, so the four overlap into one
    // jingle of 0.55 s.
    for (const int note : {93, 88, 91, 96}) {
        MixInto(coins, Bell(note, 0.4f), time);
        time += 0.05;
    }
    return coins;
}

/// A run of short notes that lands on a held chord.
Signal Fanfare(std::initializer_list<int> run, double noteSeconds, std::initializer_list<int> chord,
               float holdSeconds) {
    Signal fanfare;
    double time = 0;
    for (const int note : run) {
        // Each brass note lasts 1.3 times its spacing, 0.156 s for 0.12 s, so the run sounds
        // joined up.
        MixInto(fanfare, Brass(note, static_cast<float>(noteSeconds) * 1.3f), time, 1.3f);
        MixInto(fanfare, Bell(note + 12, 0.4f), time, 0.25f);
        time += noteSeconds;
    }
    // By now `time` is the end of the run, 1.08 s for the nine notes of "victory", and the chord,
    // drum, cymbal and bells all land there together.
    for (const int note : chord) MixInto(fanfare, Brass(note, holdSeconds), time, 0.7f);
    MixInto(fanfare, Kick(), time, 0.6f);
    MixInto(fanfare, Cymbal(), time, 0.35f);
    MixInto(fanfare, Sparkle(holdSeconds / 2, 8), time, 0.3f);
    return WithReverb(fanfare, 0.25f, 1);
}

Signal ChestOpening() {
    constexpr double kLidTime = 0.55;
    // The whoosh peaks at 0.55 s, the same moment as kLidTime. Keep the two equal, or the rush of
    // air misses the thud.
    Signal opening = Whoosh(0.62f, 300, 3000, 0.55f);
    // The rattles climb with their start times: 420, 471 and 516 Hz.
    for (const double time : {0.0, 0.17, 0.32})
        MixInto(opening, Clang(0.2f, static_cast<float>(420 + 300 * time)), time, 0.45f);
    MixInto(opening, Boom(0.5f, 80), kLidTime, 0.7f);
    for (const int note : {72, 76, 79, 84}) MixInto(opening, Bell(note, 1.4f), kLidTime, 0.3f);
    MixInto(opening, Sparkle(0.7f, 12), kLidTime, 0.5f);
    return WithReverb(opening, 0.2f, 0.9f);
}

Signal ChestReceived() {
    Signal landing = Boom(0.3f, 95);
    MixInto(landing, Bell(79, 0.6f), 0.1, 0.6f);
    MixInto(landing, Bell(84, 0.9f), 0.2, 0.6f);
    return WithReverb(landing, 0.2f, 0.6f);
}

}  // namespace

void WriteInterfaceSounds(const SoundFolder& folder) {
    folder.WriteEffect("click", Click(620, 1150));
    folder.WriteEffect("item_click", Click(520, 300), 0.6f);
    folder.WriteEffect("coins", WithReverb(Coins(), 0.15f, 0.4f));
    folder.WriteEffect("chest_opening", ChestOpening());
    folder.WriteEffect("chest_received", ChestReceived());
    folder.WriteEffect("car_received", Fanfare({67}, 0.12, {64, 67, 72}, 0.7f));
    folder.WriteEffect("level_up", Fanfare({60, 64, 67, 69, 72, 74}, 0.075, {60, 67, 72, 76}, 1.1f));
    folder.WriteEffect("victory", Fanfare({64, 67, 72, 69, 72, 77, 71, 74, 79}, 0.12, {60, 72, 76, 79, 84}, 1.7f));
}

}  // namespace Sounds
