#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace Brimvale::Audio {

/// How a sound is played.
struct SoundConfiguration {
    static constexpr const char* UniversalSoundsMixerGroupName = "Universal Sounds";
    static constexpr const char* UISoundsMixerGroupName = "UI Sounds";
    static constexpr const char* ItemSoundsMixerGroupName = "Item Sounds";
    static constexpr const char* EngineSoundsMixerGroupName = "Engine Sounds";

    static SoundConfiguration DefaultUniversalSoundConfig();
    static SoundConfiguration DefaultUISoundConfig();
    static SoundConfiguration DefaultCarSoundConfig();
    static SoundConfiguration DefaultItemSoundConfig();

    void Describe(Engine::Fields& f);

    std::string MixerGroup;
    float Volume = 0.5f;     ///< 0..1
    float SpatialBlend = 1;  ///< 0 plays flat, 1 fully positional.
    float MinDistance = 5;   ///< m up to which it is at full volume.
    float MaxDistance = 0;   ///< m at which it has faded out.
    bool Loop = false;
};

}  // namespace Brimvale::Audio
