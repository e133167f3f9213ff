/*
 * Holds the scores of the two pieces of music. Each writer renders a Kit, creates a Song with a
 * tempo and a number of bars, lays down the accompaniment bar by bar, adds tunes that span whole
 * rounds, and finally has the Song mix and write the loop. Parts only add to the mix, so the order
 * in which they are laid down does not matter, but Write must come last.
 */
#include "generators/sounds/instruments.h"
#include "generators/sounds/song.h"

namespace Sounds {
namespace {

// The upper notes of all the chords lie between 55 and 67, so the harmony moves smoothly from bar
// to bar while the roots leap below. Figure picks these notes by their position, so reordering
// them changes the riffs.
constexpr Song::Chord kAm{33, {57, 60, 64, 67}};
constexpr Song::Chord kC{36, {55, 60, 64, 67}};
constexpr Song::Chord kDm{38, {57, 60, 62, 65}};
constexpr Song::Chord kEm{40, {55, 59, 62, 64}};
constexpr Song::Chord kF{29, {57, 60, 64, 65}};
constexpr Song::Chord kG{31, {55, 59, 62, 67}};

// Each drum is rendered once, when the Kit is created, and then mixed in wherever a pattern
// strikes it.
struct Kit {
    Signal KickDrum = Kick();
    Signal SnareDrum = Snare();
    Signal ClosedHat = HiHat(0.014f);
    Signal OpenHat = HiHat(0.06f);
    Signal Crash = Cymbal();
};

}  // namespace

/// An easy cruise in three rounds of eight bars: the groove, a tune on bells, and its answer.
void WriteMenuMusic(const SoundFolder& folder) {
    constexpr std::array kChords = {kF, kG, kEm, kAm, kDm, kG, kC, kC};
    constexpr int kBars = 24;
    const Kit kit;
    // At 105 beats a minute a step lasts 1/7 s and a bar about 2.29 s, so the loop runs for about
    // 55 s.
    Song song(105, kBars);
    for (int bar = 0; bar < kBars; ++bar) {
        const Song::Chord& chord = kChords[bar % kChords.size()];
        song.Hold(Pad, {.Gain = 0.16f, .Pan = 0.6f, .Reverb = 0.3f, .Ducking = 0.3f}, bar, chord);
        song.Figure(Bass, {.Gain = 0.34f}, bar, chord, "r--..r-.r-..R-r.");
        song.Figure(Pluck, {.Gain = 0.09f, .Pan = -0.3f, .Reverb = 0.3f, .Echo = 0.45f}, bar, chord,
                    "0-.2-.1-3-.2-.1-");
        song.Drums(kit.KickDrum, {.Gain = 0.5f}, bar, "x.......x.o.....");
        // The last bar of each round adds two soft strokes that lead into the next.
        song.Drums(kit.SnareDrum, {.Gain = 0.3f, .Reverb = 0.35f}, bar,
                   bar % 8 == 7 ? "....x.......x.oo" : "....x.......x...");
        song.Drums(kit.ClosedHat, {.Gain = 0.16f, .Pan = 0.3f}, bar, bar < 8 ? "..x...x...x...x." : "o.x.o.xoo.x.o.xo");
    }
    const Song::Channel bells{.Gain = 0.25f, .Reverb = 0.35f, .Echo = 0.3f};
    // Two steps a word make eight words a bar, so the 64 words fill bars 8 to 15 exactly. The
    // wider gaps mark the bars for the reader and have no effect.
    song.Melody(Bell, bells, 8, 2,
                "A5 - - G5 A5 - C6 -   B5 - - G5 D5 - - -   E5 - G5 - B5 - A5 G5   A5 - - - E5 - - - "
                "F5 - A5 - D6 - C6 A5   B5 - - D6 G5 - A5 B5   C6 - - - G5 - E5 -   G5 - - - - - . .");
    const Song::Channel lead{.Gain = 0.17f, .Reverb = 0.35f, .Echo = 0.3f};
    // The answer takes over at bar 16, as the bells end, and its last bar is all rests, which
    // leaves room for the loop to come round.
    song.Melody(Lead, lead, 16, 2,
                "C5 - - E5 - - A5 -   G5 - - D5 - - B4 -   B4 - D5 - E5 - G5 -   E5 - - - - - C5 D5 "
                "F5 - - E5 - - D5 -   D5 - - B4 - - D5 -   C5 - - - - - - -   . . . . . . . .");
    for (const int bar : {8, 16}) song.Drums(kit.Crash, {.Gain = 0.12f, .Pan = -0.3f}, bar, "x");
    song.Write(folder, "music_menu");
}

/// Flat out, in five rounds of eight bars: the groove, a verse, the chorus, a breather, and the chorus again.
void WriteRaceMusic(const SoundFolder& folder) {
    constexpr std::array kVerse = {kAm, kAm, kF, kG, kAm, kAm, kDm, kEm};
    constexpr std::array kChorus = {kF, kG, kAm, kC, kF, kG, kEm, kAm};
    constexpr int kBars = 40;
    const Kit kit;
    // At 150 beats a minute a step lasts 0.1 s and a bar 1.6 s, so the 40 bars take 64 s.
    Song song(150, kBars);
    for (int bar = 0; bar < kBars; ++bar) {
        const int round = bar / 8;
        const bool chorus = round == 2 || round == 4;
        // Only the first half of round 3, bars 24 to 27, thins out. From bar 28 the full band is
        // back to build up to the chorus.
        const bool breather = round == 3 && bar % 8 < 4;
        const bool fill = bar % 8 == 7;
        const Song::Chord& chord = (chorus ? kChorus : kVerse)[bar % 8];

        song.Hold(Pad, {.Gain = chorus || breather ? 0.2f : 0.12f, .Pan = 0.7f, .Reverb = 0.25f, .Ducking = 0.7f}, bar,
                  chord);
        song.Figure(Pluck, {.Gain = 0.13f, .Pan = 0.3f, .Reverb = 0.2f, .Echo = 0.35f}, bar, chord, "0120130120130231");
        song.Drums(kit.ClosedHat, {.Gain = 0.17f, .Pan = -0.3f}, bar, "xo.oxo.oxo.oxo.o");
        if (bar % 8 == 0) song.Drums(kit.Crash, {.Gain = 0.22f, .Pan = 0.3f}, bar, "x");
        // Pad, pluck, closed hat and crash are already placed, so a breather loses just the bass,
        // kick, snare and open hat.
        if (breather) continue;
        // The ducking makes the bass dip on each beat, where the kick below strikes.
        song.Figure(Bass, {.Gain = 0.42f, .Ducking = 0.5f}, bar, chord,
                    chorus ? "r-R-r-R-r-R-r-RR" : "r-rrr-rrr-rrr-Rr");
        song.Drums(kit.KickDrum, {.Gain = 0.62f}, bar, "x...x...x...x...");
        song.Drums(kit.SnareDrum, {.Gain = 0.45f, .Reverb = 0.2f}, bar, fill ? "....x...o.ooxoxx" : "....x.......x...");
        song.Drums(kit.OpenHat, {.Gain = 0.16f, .Pan = 0.2f}, bar, "..x...x...x...x.");
    }
    const Song::Channel lead{.Gain = 0.3f, .Reverb = 0.25f, .Echo = 0.25f};
    song.Melody(Lead, lead, 8, 2,
                "A4 . A4 C5 - E5 - D5   E5 - - - . G5 E5 D5   C5 - - A4 - - C5 -   D5 - - B4 - - G4 - "
                "A4 . A4 C5 - E5 - G5   A5 - - - . G5 E5 G5   F5 - - E5 - - D5 -   E5 - - - B4 - D5 E5");
    // The chorus tune is the same both times; its start bars match rounds 2 and 4 above, and
    // moving one without the other would set it over the wrong chords.
    for (const int bar : {16, 32}) {
        song.Melody(Lead, lead, bar, 2,
                    "A5 - - G5 - - F5 -   G5 - - D5 - - G5 B5   C6 - - B5 - - A5 -   G5 - E5 - G5 - - - "
                    "A5 - - C6 - - A5 -   B5 - - D6 - - B5 -   G5 - - B5 - - G5 E5   A5 - - - - - . .");
    }
    song.Write(folder, "music_race");
}

}  // namespace Sounds
