/*
 * Supplies the default settings for each kind of sound and reads changes to them from data. A
 * factory names only what differs from the member defaults, so a universal sound keeps volume 0.5
 * and full positioning; all four set a maximum distance, whose member default is 0.
 */
#include "race_view/audio/sound_configuration.h"

#include "engine/assets/fields.h"

namespace Brimvale::Audio {

SoundConfiguration SoundConfiguration::DefaultUniversalSoundConfig() {
    return {.MixerGroup = UniversalSoundsMixerGroupName, .MaxDistance = 125};
}

SoundConfiguration SoundConfiguration::DefaultUISoundConfig() {
    return {.MixerGroup = UISoundsMixerGroupName, .Volume = 0.35f, .SpatialBlend = 0, .MaxDistance = 500};
}

// The only one of the four defaults that loops.
SoundConfiguration SoundConfiguration::DefaultCarSoundConfig() {
    return {.MixerGroup = EngineSoundsMixerGroupName, .MaxDistance = 200, .Loop = true};
}

SoundConfiguration SoundConfiguration::DefaultItemSoundConfig() {
    return {.MixerGroup = ItemSoundsMixerGroupName, .MaxDistance = 300};
}

void SoundConfiguration::Describe(Engine::Fields& f) {
    f("mixerGroup", MixerGroup);
    f("volume", Volume);
    f("spatialBlend", SpatialBlend);
    f("minDistance", MinDistance);
    f("maxDistance", MaxDistance);
    f("loop", Loop);
}

}  // namespace Brimvale::Audio
