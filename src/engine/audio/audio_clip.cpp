/*
 * Opens the sound once at construction to work out its length, which IsStreamed then goes by.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_decoder.h"

namespace Engine {

AudioClip::AudioClip(std::filesystem::path file) : file(std::move(file)) {
    // The parameter has been moved from, so the member is used.
    const SoundDecoder decoder(this->file);
    lengthSeconds = static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.SampleRate());
}

}  // namespace Engine
