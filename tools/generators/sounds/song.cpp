/*
 * Turns written patterns into a stereo loop. Melody, Figure and Hold translate their notation into
 * lists of note numbers, Notes renders those through an instrument, and Drums brings a finished
 * hit. All of them end in Add, which ducks the sound and mixes it with its echoes into the two
 * sides, and into a separate send for the reverb. Write computes the reverb once over that send
 * and folds the result to the length of the loop.
 */
#include "generators/sounds/song.h"

#include <sstream>

namespace Sounds {
namespace {

int NoteNumber(const std::string& word) {
    // A letter's position is its semitone above C, with dots for the black keys. "A4" gives 9 + 12
    // * 5 = 69, and "G#5" gives 7 + 1 + 12 * 6 = 80. The octave must be a single digit.
    constexpr std::string_view kNames = "C.D.EF.G.A.B";
    return static_cast<int>(kNames.find(word.front())) + (word[1] == '#' ? 1 : 0) + 12 * (word.back() - '0' + 1);
}

}  // namespace

void Song::Drums(const Signal& hit, const Channel& channel, int bar, std::string_view pattern) {
    int step = bar * kStepsPerBar;
    for (const char mark : pattern) {
        // A copy for each step, so that halving the gain for a soft hit does not carry over to the
        // next.
        Channel struck = channel;
        if (mark == 'o') struck.Gain /= 2;
        if (mark != '.') Add(hit, struck, step);
        ++step;
    }
}

void Song::Melody(Instrument instrument, const Channel& channel, int bar, int stepsPerWord, std::string_view words) {
    std::vector<int> notes;
    std::istringstream stream{std::string(words)};
    for (std::string word; stream >> word;)
        notes.push_back(word == "-" ? kHold : word == "." ? kRest : NoteNumber(word));
    Notes(instrument, channel, bar, stepsPerWord, notes);
}

void Song::Figure(Instrument instrument, const Channel& channel, int bar, const Chord& chord,
                  std::string_view pattern) {
    std::vector<int> notes;
    for (const char mark : pattern) {
        switch (mark) {
            case '-': notes.push_back(kHold); break;
            case '.': notes.push_back(kRest); break;
            case 'r': notes.push_back(chord.Root); break;
            case 'R': notes.push_back(chord.Root + 12); break;
            // Chord notes sound an octave above where the chord lists them: "1" over {57, 60, 64,
            // 67} plays 72. at() throws for a digit past 3 or an unknown mark.
            default: notes.push_back(chord.Notes.at(static_cast<size_t>(mark - '0')) + 12);
        }
    }
    Notes(instrument, channel, bar, 1, notes);
}

void Song::Hold(Instrument instrument, Channel channel, int bar, const Chord& chord) {
    for (const int note : chord.Notes) {
        Notes(instrument, channel, bar, kStepsPerBar, {note});
        // Flipping the pan spreads the four notes alternately to both sides. `channel` is a copy,
        // so the caller's stays as it was.
        channel.Pan = -channel.Pan;
    }
}

void Song::Notes(Instrument instrument, const Channel& channel, int bar, int stepsPerNote,
                 const std::vector<int>& notes) {
    for (size_t first = 0; first < notes.size(); ++first) {
        // Both marks are negative, so rests are skipped, and so are holds with no note before
        // them. Holds after a note are counted into its length: "A4 - -" at two steps a word lasts
        // six steps.
        if (notes[first] < 0) continue;
        size_t end = first + 1;
        while (end < notes.size() && notes[end] == kHold) ++end;
        const auto seconds = static_cast<float>(static_cast<double>(end - first) * stepsPerNote * stepSeconds);
        Add(instrument(notes[first], seconds), channel, bar * kStepsPerBar + static_cast<int>(first) * stepsPerNote);
    }
}

void Song::Add(Signal sound, const Channel& channel, int step) {
    constexpr int kEchoSteps = 3;
    const double beatSeconds = 4 * stepSeconds;
    // Ducks the sound itself, so its echoes and reverb carry the same dips. `inBeat` runs from 0
    // to 1 over each beat of the song, wherever the sound starts. The dip sets in at once and has
    // recovered by 0.6 of the beat.
    for (size_t i = 0; channel.Ducking > 0 && i < sound.size(); ++i) {
        const auto inBeat = static_cast<float>(
            std::fmod(step * stepSeconds + static_cast<double>(i) / kSampleRate, beatSeconds) / beatSeconds);
        sound[i] *= 1 - channel.Ducking * Ramp(inBeat, 0.02f) * Ramp(0.6f - inBeat, 0.5f);
    }
    Place(sound, step, channel.Gain, channel.Pan);
    if (channel.Echo > 0) {
        // The first echo comes from the right and the second, at half its level, from the left.
        Place(sound, step + kEchoSteps, channel.Gain * channel.Echo, 0.8f);
        Place(sound, step + 2 * kEchoSteps, channel.Gain * channel.Echo / 2, -0.8f);
    }
    MixInto(reverbSend, sound, step * stepSeconds, channel.Gain * channel.Reverb);
}

// The squares of the two gains add up to the square of `gain`, so a sound keeps its loudness
// wherever it is panned; in the centre each side gets about 0.71 of it. The pan must stay within
// -1 and 1.
void Song::Place(const Signal& sound, int step, float gain, float pan) {
    MixInto(sides[0], sound, step * stepSeconds, gain * std::sqrt((1 - pan) / 2));
    MixInto(sides[1], sound, step * stepSeconds, gain * std::sqrt((1 + pan) / 2));
}

void Song::Write(const SoundFolder& folder, const std::string& name) const {
    constexpr float kHallSeconds = 2;
    constexpr float kPeak = 0.8f;
    std::array<Signal, 2> loops;
    for (int side = 0; side < 2; ++side) {
        Signal whole = sides[side];
        // `side` picks a different reverb variant for left and right, which makes the hall sound
        // wide.
        MixInto(whole, Reverberation(reverbSend, kHallSeconds, side), 0);
        Signal& loop = loops[side];
        loop.resize(SampleCount(barCount * kStepsPerBar * stepSeconds));
        // The index wraps, so whatever rings past the last bar is added to the start and the loop
        // closes without a gap.
        for (size_t i = 0; i < whole.size(); ++i) loop[i % loop.size()] += whole[i];
        // Rounding off the tallest peaks lets the whole piece be louder.
        for (float& sample : loop) sample = std::tanh(sample);
    }
    folder.WriteMusic(name, loops[0], loops[1], kPeak);
}

}  // namespace Sounds
