/*
 * Reads a car's own sounds from data and finds them by name.
 */
#include "race_view/audio/car_audio.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Brimvale::Audio {

void CarSound::Describe(Engine::Fields& f) {
    f.Required("name", Name);
    f.Required("clip", Clip);
    f("soundConfig", SoundConfig);
}

void CarAudio::Describe(Engine::Fields& f) {
    f("carSounds", CarSounds);
    f.Shorthand("carSounds");
}

// An unknown name is no error: the result then has an empty clip and the default car
// configuration.
CarSound CarAudio::GetCarSound(CarSoundName name) const {
    const auto found = std::ranges::find(CarSounds, name, &CarSound::Name);
    return found != CarSounds.end() ? *found : CarSound{.Name = name};
}

}  // namespace Brimvale::Audio
