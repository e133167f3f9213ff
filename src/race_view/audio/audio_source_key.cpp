/*
 * Builds the text by which audio sources are told apart. The prefix keeps equal names from
 * different enums distinct, and the identity separates the same sound on different objects.
 */
#include "race_view/audio/audio_source_key.h"

#include "core/util/format.h"
#include "engine/base/names.h"

namespace Brimvale::Audio {

using Engine::EnumName;

AudioSourceKey::AudioSourceKey(UniversalSoundName name) : EventName(Format("universal:{0}", EnumName(name))) {}

AudioSourceKey::AudioSourceKey(UniversalSoundName name, int carIdentity)
    : EventName(Format("universal:{0}_{1}", EnumName(name), carIdentity)) {}

AudioSourceKey::AudioSourceKey(UISoundName name) : EventName(Format("ui:{0}", EnumName(name))) {}

AudioSourceKey::AudioSourceKey(CarSoundName name, int carIdentity)
    : EventName(Format("car:{0}_{1}", EnumName(name), carIdentity)) {}

// The text puts the event type before the host, unlike the parameters: a use on host 17 ends in
// "_ItemUse_17".
AudioSourceKey::AudioSourceKey(Item::ItemName item, int hostIdentity, ItemSoundEventType type)
    : EventName(Format("item:{0}_{1}_{2}", EnumName(item), EnumName(type), hostIdentity)) {}

}  // namespace Brimvale::Audio
