#pragma once

#include <string>

#include "items/item_name.h"
#include "race_view/audio/car_audio.h"
#include "race_view/audio/sound_names.h"

namespace Brimvale::Audio {

/// Names a source by its sound and by the identity of the object that carries it, such as "universal:Brake_17".
struct AudioSourceKey {
    AudioSourceKey(UniversalSoundName name);
    AudioSourceKey(UniversalSoundName name, int carIdentity);
    AudioSourceKey(UISoundName name);
    AudioSourceKey(CarSoundName name, int carIdentity);
    AudioSourceKey(Item::ItemName item, int hostIdentity, ItemSoundEventType type);

    auto operator<=>(const AudioSourceKey&) const = default;

    std::string EventName;
};

}  // namespace Brimvale::Audio
