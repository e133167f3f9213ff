#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays a clip from its object. It keeps time by the scene's unscaled clock, so it behaves alike with and without
/// a sound device. Its fields may be changed while it plays; disabling or destroying it stops it.
class AudioSource : public Component {
public:
    /// Starts from the beginning. Does nothing without a clip, or while this is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    /// How it is heard from where the listener is now.
    VoiceMix CurrentMix() const;

    void Describe(Fields& fields) override;

    std::shared_ptr<AudioClip> Clip;
    std::shared_ptr<AudioMixer> Mixer;
    std::string MixerGroup;
    float Volume = 1;
    float Pitch = 1;
    float SpatialBlend = 0;   ///< 0 plays flat; 1 is panned and fades with distance.
    float MinDistance = 1;    ///< Metres within which it has its full volume.
    float MaxDistance = 500;  ///< Metres at which it has faded, linearly, to nothing.
    bool Loop = false;
    bool PlayOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

private:
    std::unique_ptr<AudioDevice::Voice> voice;
    bool isPlaying = false;
    long startFrame = 0;
    float playedSeconds = 0;  ///< Of the clip.
};

}  // namespace Engine
