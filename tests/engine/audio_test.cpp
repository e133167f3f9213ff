/*
 * Plays generated tones through the engine's audio and measures the mixed samples instead of
 * listening to a device. The fixture writes a WAV file, loads it as the source's clip, and steps
 * the application while pulling the same span of sound from the loopback output. Listen reduces
 * those samples to a level per channel and a frequency. Most tests take one reading as full volume
 * and compare later readings with it as a share. The silent variant has no samples to measure and
 * checks only whether the source is playing.
 */
#include <glm/gtc/constants.hpp>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "support/application_fixture.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

constexpr int kToneHertz = 400;

/// A mono 16-bit WAV of a steady tone.
std::string ToneFile(int seconds) {
    constexpr int kRate = 16000;
    std::string bytes;
    // Writes the lowest byte first, as WAV requires; a negative sample keeps its two's complement
    // bytes.
    const auto put = [&](int value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // This size leaves out the first 8 bytes of the file: a 44-byte header less 8 is 36, plus 2
    // bytes per sample. One second gives 36 + 32000.
    put(36 + 2 * kRate * seconds, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}}) {
        put(value, size);
    }
    bytes += "data";
    put(2 * kRate * seconds, 4);
    for (int i = 0; i < kRate * seconds; ++i) {
        // At 16000 samples a second one wave takes exactly 40 samples, so a clip of whole seconds
        // ends on a full wave and can loop without a jump.
        put(static_cast<int>(16000 * std::sin(glm::two_pi<double>() * kToneHertz * i / kRate)), 2);
    }
    return bytes;
}

struct Heard {
    float Left = 0;  ///< Root mean square.
    float Right = 0;
    float Hertz = 0;
};

class AudioTest : public ApplicationTest {
protected:
    explicit AudioTest(AudioOutput output = AudioOutput::Loopback) : ApplicationTest({.Audio = output}) {
        source.Clip = Tone(1);
    }

    std::shared_ptr<AudioClip> Tone(int seconds) {
        // The length is part of the name, so clips of different lengths do not overwrite each
        // other.
        const auto file = folder / (std::to_string(seconds) + ".wav");
        WriteFileAtomically(file, ToneFile(seconds));
        return AudioClip::Load(file);
    }

    // Steps the game and renders sound in equal slices, so changes to a source take effect as they
    // would in play. The result interleaves left and right samples.
    std::vector<float> Mix(float seconds) {
        std::vector<float> samples;
        for (long frame = std::lround(seconds / Application::kFrameSeconds); frame > 0; --frame) {
            app.Step();
            std::ranges::copy(app.Audio().RenderLoopback(Application::kFrameSeconds), std::back_inserter(samples));
        }
        return samples;
    }

    /// Lets changes settle first.
    Heard Listen(float seconds = 0.25f) {
        Mix(0.05f);
        const std::vector<float> samples = Mix(seconds);
        Vec2 power(0);
        float rises = 0;
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            power += Vec2(samples[i] * samples[i], samples[i + 1] * samples[i + 1]);
            // Counts upward zero crossings of the left channel, one per wave. At 400 Hz a quarter
            // of a second holds 100, so a miscount of one shifts the result by 4 Hz, within the
            // tolerance of 5.
            rises += samples[i - 2] < 0 && samples[i] >= 0 ? 1 : 0;
        }
        // Half the samples belong to each channel, hence the factor 2.
        const Vec2 level = glm::sqrt(power * 2.0f / static_cast<float>(samples.size()));
        return {level.x, level.y, rises / seconds};
    }

    TempFolder folder;
    GameObject& listener = Add(R"({"AudioListener": {}})");
    AudioSource& source = Add<AudioSource>(R"({"AudioSource": {"Loop": true, "MinDistance": 10, "MaxDistance": 110}})");
};

TEST_F(AudioTest, PitchChangesWhilePlaying) {
    source.Play();
    for (const float pitch : {1.0f, 0.75f, 2.0f}) {
        source.Pitch = pitch;
        EXPECT_NEAR(Listen().Hertz, kToneHertz * pitch, 5);
    }
}

TEST_F(AudioTest, VolumeFallsOffLinearlyAndPansWithTheListener) {
    source.Play();
    const float full = Listen().Left;
    ASSERT_GT(full, 0.1f);
    struct Case {
        float Distance, Blend, Share;
    };
    // Between 10 and 110 m the share is (110 - distance) / 100, so 60 m gives 0.5 and 85 m gives
    // 0.25. The blend mixes this with the full level: at 200 m, half of 0 and half of 1 make 0.5.
    for (const Case& row :
         {Case{5, 1, 1}, {60, 1, 0.5f}, {85, 1, 0.25f}, {200, 1, 0}, {200, 0.5f, 0.5f}, {200, 0, 1}}) {
        source.Object().SetPosition({0, 0, row.Distance});
        source.SpatialBlend = row.Blend;
        EXPECT_NEAR(Listen().Left / full, row.Share, 0.01f) << row.Distance << " m";
    }

    source.SpatialBlend = 1;
    source.Object().SetPosition({0, 0, 5});
    // The turn puts the source, which lies along +Z, on the listener's right. At 5 m it is inside
    // MinDistance, so only panning acts.
    listener.SetLocalEulerAngles({0, -90, 0});
    const Heard fromTheRight = Listen();
    EXPECT_GT(fromTheRight.Right, 2 * fromTheRight.Left);
}

TEST_F(AudioTest, MixerGroupsAddUpInDecibels) {
    ReadValue(DataNode::Parse(R"({"Groups": [
        {"Name": "Effects", "Parameter": "EffectsVolume", "Groups": [{"Name": "Engines", "Decibels": -6}]},
        {"Name": "Music", "Parameter": "MusicVolume"}]})",
                              "mixer.json"),
              source.Mixer);
    source.Play();
    const float full = Listen().Left;
    source.MixerGroup = "Engines";
    source.Mixer->SetFloat("MusicVolume", -40);
    // Engines adds its own -6 dB to its parent's value: 0 - 6 gives 10^(-6/20) = 0.501, -14 - 6
    // gives 0.1, and 6 - 6 gives 1. Music at -40 dB must not count, as it is no parent of Engines.
    for (const auto& [decibels, share] : {std::pair{0.0f, 0.501f}, {-14.0f, 0.1f}, {6.0f, 1.0f}, {-80.0f, 0.0f}}) {
        EXPECT_TRUE(source.Mixer->SetFloat("EffectsVolume", decibels));
        EXPECT_NEAR(Listen().Left / full, share, 0.005f) << decibels << " dB";
    }
    EXPECT_FALSE(source.Mixer->SetFloat("Unknown", 0));
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGapAndResumesAfterAStall) {
    source.Clip = Tone(11);
    ASSERT_TRUE(source.Clip->IsStreamed());
    source.Play();
    const float full = Listen().Left;
    // About 10.3 s have played by now, so the next second of listening runs over the end of the
    // clip at 11 s. A gap of 4 ms would already lower the level by the permitted 0.2 percent.
    Mix(10);
    const Heard acrossTheLoop = Listen(1);
    EXPECT_NEAR(acrossTheLoop.Left, full, full * 0.002f);
    EXPECT_NEAR(acrossTheLoop.Hertz, kToneHertz, 1);

    // Takes five seconds of sound without a single Step, so the game has no chance to act in
    // between. Playback must be back at full level afterwards.
    app.Audio().RenderLoopback(5);
    EXPECT_NEAR(Listen().Left, full, full * 0.01f);
    source.Object().SetActive(false);
    EXPECT_LT(Listen().Left, 0.001f);
}

class SilentAudioTest : public AudioTest {
protected:
    SilentAudioTest() : AudioTest(AudioOutput::Silent) {}
};

TEST_F(SilentAudioTest, ASoundStillTakesItsTimeWhateverTheTimeScale) {
    Time::SetTimeScale(0.15f);
    source.Loop = false;
    source.Pitch = 2;
    source.Play();
    Run(20);
    // Starts the clip over. At pitch 2 it lasts 0.5 s, which lies between 28 and 32 frames;
    // without the restart it would be over before the first check.
    source.Play();
    Run(28);
    EXPECT_TRUE(source.IsPlaying());
    Run(4);
    EXPECT_FALSE(source.IsPlaying());

    WriteFileAtomically(folder / "bad.wav", "rubbish");
    EXPECT_THROW(AudioClip::Load(folder / "bad.wav"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
