#pragma once

#include <array>
#include <string_view>

#include "generators/sounds/sound_folder.h"

namespace Sounds {

/// A stereo piece of music that loops. Places are counted in bars of sixteen steps.
class Song {
public:
    using Instrument = Signal (*)(int note, float seconds);

    /// How a part sits in the mix.
    struct Channel {
        float Gain = 1;
        float Pan = 0;  ///< From -1, left, to 1.
        float Reverb = 0;
        float Echo = 0;     ///< Repeats three steps later, from the other side.
        float Ducking = 0;  ///< How far it dips on each beat, to make room for the kick.
    };

    /// A bar's harmony: the bass note, and the notes above it.
    struct Chord {
        int Root;
        std::array<int, 4> Notes;
    };

    Song(double beatsPerMinute, int barCount) : stepSeconds(15 / beatsPerMinute), barCount(barCount) {}

    /// Plays the hit on each step that `pattern` marks: "x" loud, "o" soft.
    void Drums(const Signal& hit, const Channel& channel, int bar, std::string_view pattern);
    /// Plays words such as "A4" and "G#5", each `stepsPerWord` long; "-" holds the note and "." rests.
    void Melody(Instrument instrument, const Channel& channel, int bar, int stepsPerWord, std::string_view words);
    /// One character a step: "0" to "3" a note of the chord, "r" its root, "R" the root's octave; "-" and "." as above.
    void Figure(Instrument instrument, const Channel& channel, int bar, const Chord& chord, std::string_view pattern);
    void Hold(Instrument instrument, Channel channel, int bar, const Chord& chord);

    /// What rings on past the last bar is heard over the first.
    void Write(const SoundFolder& folder, const std::string& name) const;

private:
    static constexpr int kStepsPerBar = 16;
    static constexpr int kHold = -1;
    static constexpr int kRest = -2;

    void Notes(Instrument instrument, const Channel& channel, int bar, int stepsPerNote, const std::vector<int>& notes);
    void Add(Signal sound, const Channel& channel, int step);
    void Place(const Signal& sound, int step, float gain, float pan);

    double stepSeconds;
    int barCount;
    std::array<Signal, 2> sides;
    Signal reverbSend;
};

}  // namespace Sounds
