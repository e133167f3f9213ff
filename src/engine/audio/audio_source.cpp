/*
 * Plays a clip for a scene object and keeps its own clock, so that a sound ends on time even when
 * nothing is heard. Play starts the clock and asks the current device for a voice, which may be
 * null. LateUpdate advances the clock, stops at the clip's end and otherwise passes the voice a
 * fresh mix.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/audio/audio_listener.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
    fields("Clip", Clip);
    fields("Mixer", Mixer);
    fields("MixerGroup", MixerGroup);
    fields("Volume", Volume);
    fields("Pitch", Pitch);
    fields("SpatialBlend", SpatialBlend);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("Loop", Loop);
    fields("PlayOnEnable", PlayOnEnable);
    fields.Operation("Play", this, &AudioSource::Play);
    fields.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
    // Comes before the checks, so a refused Play still ends the earlier sound.
    Stop();
    if (!Clip || !IsActiveAndEnabled()) return;
    isPlaying = true;
    startFrame = Time::FrameCount();
    playedSeconds = 0;
    if (AudioDevice* device = AudioDevice::Current()) voice = device->Play(*Clip, CurrentMix());
}

void AudioSource::Stop() {
    isPlaying = false;
    voice.reset();
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::LateUpdate() {
    if (!isPlaying) return;
    // The frame that started the sound had passed before it did.
    if (Time::FrameCount() != startFrame) playedSeconds += Time::UnscaledDeltaTime() * Pitch;
    // The clock counts clip time: at pitch 2, a 10-second clip ends after 5 seconds.
    if (!Clip || (!Loop && playedSeconds >= Clip->LengthSeconds())) return Stop();
    // Wraps a looping sound, 10.5 seconds into a 10-second clip becoming 0.5. Others are still
    // below the length here.
    playedSeconds = std::fmod(playedSeconds, Clip->LengthSeconds());
    if (voice) voice->Update(CurrentMix());
}

VoiceMix AudioSource::CurrentMix() const {
    VoiceMix mix{.Gain = Volume * (Mixer ? Mixer->GainOf(MixerGroup) : 1), .Pitch = Pitch, .Loop = Loop};
    const AudioListener* listener = AudioListener::Newest();
    // The mix is still unpanned and at full group volume here, which is how flat sounds play.
    if (listener == nullptr || SpatialBlend <= 0) return mix;

    const Vec3 offset = Object().Position() - listener->Object().Position();
    const float distance = glm::length(offset);
    // With distances from 2 to 10, a sound 4 away gets (10 - 4) / 8 = 0.75.
    const float rollOff = distance <= MinDistance ? 1 : Clamp01((MaxDistance - distance) / (MaxDistance - MinDistance));
    // At a blend of 0.5, that 0.75 becomes 0.875. The test against MaxDistance silences far sounds
    // even if MinDistance is the larger.
    mix.Gain *= Lerp(1, distance < MaxDistance ? rollOff : 0, SpatialBlend);
    // A sound straight to the right gives 1, one straight ahead or behind 0.
    mix.Pan = glm::dot(Normalized(offset), listener->Object().Right()) * Clamp01(SpatialBlend);
    return mix;
}

}  // namespace Engine
