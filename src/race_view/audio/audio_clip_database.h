#pragma once

#include <map>
#include <memory>

#include "items/item_name.h"
#include "race_view/audio/sound_configuration.h"
#include "race_view/audio/sound_names.h"

namespace Engine {
class AudioClip;
}

namespace Brimvale::Audio {

/// A clip and how to play it. In data it is the clip's name, or an object with "clip" and the settings that differ
/// from the default of its kind.
struct Sound {
    std::shared_ptr<Engine::AudioClip> Clip;  ///< Without one, nothing is played.
    SoundConfiguration SoundConfig;

    void Describe(Engine::Fields& f);
};

struct UniversalSound : Sound {
    UniversalSound() : Sound{nullptr, SoundConfiguration::DefaultUniversalSoundConfig()} {}
};

struct UISound : Sound {
    UISound() : Sound{nullptr, SoundConfiguration::DefaultUISoundConfig()} {}
};

struct ItemSound {
    Sound ItemUseSound{nullptr, SoundConfiguration::DefaultItemSoundConfig()};  ///< Cut off when the item expires.
    Sound ItemHitSound = ItemUseSound;
    Sound ItemEndSound = ItemUseSound;  ///< No event plays it.

    void Describe(Engine::Fields& f);
};

/// The designer's sounds, apart from each car's own. A sound that is not listed comes back without a clip.
class AudioClipDatabase {
public:
    UniversalSound GetUniversalSound(UniversalSoundName name) const { return Find(universalSounds, name); }
    UISound GetUISound(UISoundName name) const { return Find(uiSounds, name); }
    ItemSound GetItemSound(Item::ItemName name) const { return Find(itemSounds, name); }

    void Describe(Engine::Fields& f);

private:
    template <class Name, class Record>
    static Record Find(const std::map<Name, Record>& records, Name name) {
        const auto record = records.find(name);
        return record == records.end() ? Record() : record->second;
    }

    std::map<UniversalSoundName, UniversalSound> universalSounds;
    std::map<UISoundName, UISound> uiSounds;
    std::map<Item::ItemName, ItemSound> itemSounds;
};

}  // namespace Brimvale::Audio
