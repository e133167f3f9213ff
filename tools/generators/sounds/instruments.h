#pragma once

#include "generators/sounds/synth.h"

/// Single notes and hits, which the music and the effects are both built from. Notes are MIDI numbers.
namespace Sounds {

Signal Kick();
Signal Snare();
Signal HiHat(float lifetime);
Signal Cymbal();

Signal Bass(int note, float seconds);
Signal Pad(int note, float seconds);
Signal Pluck(int note, float seconds);
Signal Lead(int note, float seconds);
Signal Brass(int note, float seconds);
Signal Bell(int note, float seconds);

/// Air rushing past: a band of noise that glides, loudest at `peakTime`.
Signal Whoosh(float seconds, float fromFrequency, float toFrequency, float peakTime);
/// A deep thud with a rumble after it.
Signal Boom(float seconds, float frequency);
/// Struck metal.
Signal Clang(float seconds, float frequency);
/// Small bells, rising, scattered over the time.
Signal Sparkle(float seconds, int count);

}  // namespace Sounds
