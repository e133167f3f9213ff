/*
 * Names the data fields of the sound tables; each record describes itself in turn, and a sound's
 * settings sit beside its clip in the same object.
 */
#include "race_view/audio/audio_clip_database.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"

namespace Brimvale::Audio {

void Sound::Describe(Engine::Fields& f) {
    f("clip", Clip);
    SoundConfig.Describe(f);
    f.Shorthand("clip");
}

void ItemSound::Describe(Engine::Fields& f) {
    f("use", ItemUseSound);
    f("hit", ItemHitSound);
    f("end", ItemEndSound);
}

void AudioClipDatabase::Describe(Engine::Fields& f) {
    f("universalSounds", universalSounds);
    f("uiSounds", uiSounds);
    f("itemSounds", itemSounds);
}

}  // namespace Brimvale::Audio
