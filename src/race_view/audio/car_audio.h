#pragma once

#include <string>
#include <vector>

#include "race_view/audio/sound_configuration.h"

namespace Brimvale::Audio {

enum class CarSoundName { Engine };

struct CarSound {
    void Describe(Engine::Fields& f);

    CarSoundName Name = CarSoundName::Engine;
    std::string Clip;  ///< The sound's asset name; empty for none.
    SoundConfiguration SoundConfig = SoundConfiguration::DefaultCarSoundConfig();
};

/// The sounds that are a car's own. In data it is just their list.
struct CarAudio {
    void Describe(Engine::Fields& f);

    /// The first sound of that name, or one without a clip.
    CarSound GetCarSound(CarSoundName name) const;

    std::vector<CarSound> CarSounds;
};

}  // namespace Brimvale::Audio
