/*
 * Plays the game into a loopback audio output and judges the sound by its loudness and by the
 * names of the clips playing. Listen moves time for all the tests: for each frame it steps the
 * game and then renders that frame's length of sound, so results follow game time and not the
 * speed of the machine.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "core/startup/game_configuration.h"
#include "engine/audio/audio_source.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race_view/audio/music_player.h"
#include "support/log_capture.h"

namespace Brimvale {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A clip played by two sources is listed twice, so matching a single name also proves that just
// one source is playing.
std::vector<std::string> PlayingClips() {
    std::vector<std::string> names;
    for (const Engine::AudioSource* source : Engine::Scene::Current().FindAll<Engine::AudioSource>()) {
        if (source->IsPlaying()) names.push_back(source->Clip->File().stem());
    }
    return names;
}

struct Levels {
    float Peak = 0;
    float Decibels = 0;  ///< Of the mean power, against full scale.
};

class AudioTest : public testing::Test {
protected:
    Levels Listen(int frames) {
        Levels levels;
        double energy = 0;
        size_t count = 0;
        while (frames-- > 0) {
            host.App().Step();
            for (const std::string& clip : PlayingClips()) heard.insert(clip);
            for (const float sample : host.App().Audio().RenderLoopback(Engine::Application::kFrameSeconds)) {
                levels.Peak = std::max(levels.Peak, std::abs(sample));
                energy += sample * sample;
                ++count;
            }
        }
        // Turns mean power into decibels: a steady 0.1 has power 0.01 and gives -20. The tiny
        // addend makes silence -200 instead of the logarithm of zero. At least one sample is
        // needed, or the division is 0 / 0.
        levels.Decibels = static_cast<float>(10 * std::log10(energy / static_cast<double>(count) + 1e-20));
        return levels;
    }

    GameHost host{{.Application = {.Audio = Engine::AudioOutput::Loopback}}};
    BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
    // Grows over all Listen calls of a test, so short sounds that have ended before the check
    // still count.
    std::set<std::string> heard;
};

TEST_F(AudioTest, ARaceIsHeardWithoutClippingAndLeavesNoSoundBehind) {
    // The comma operator runs ten frames before the sources are counted, so the count is not taken
    // from a game that has yet to step.
    const size_t sourcesBefore = (Listen(10), Engine::Scene::Current().FindAll<Engine::AudioSource>().size());
    const Autopilot autopilot(race);
    RequestRace(host, {.TrackID = "TRACK_CARROTVALLEY"});
    const Levels mix = Listen(60 * 45);
    EXPECT_LT(mix.Peak, 0.99f);
    EXPECT_THAT(mix.Decibels, testing::AllOf(testing::Gt(-26), testing::Lt(-12)));
    EXPECT_THAT(heard, testing::IsSupersetOf({"music_race", "countdown", "countdown_end", "engine_sport", "drift",
                                              "drift_boost", "boost"}));

    race.QuitAction();
    Listen(60);
    EXPECT_THAT(PlayingClips(), ElementsAre("music_menu"));
    EXPECT_EQ(Engine::Scene::Current().FindAll<Engine::AudioSource>().size(), sourcesBefore);
}

TEST_F(AudioTest, TheOptionsGovernEverySound) {
    const Autopilot autopilot(race);
    RequestRace(host, {.TrackID = "TRACK_CARROTVALLEY"});
    GameConfiguration& options = *GameConfiguration::Instance();
    options.SetMusicEnabled(false);
    Listen(60 * 8);
    EXPECT_GT(Listen(300).Decibels, -32);
    options.SetEffectsEnabled(false);
    // Lets sounds already under way die out before the silence is measured.
    Listen(10);
    EXPECT_LT(Listen(300).Decibels, -80);
    options.SetMusicEnabled(true);
    EXPECT_GT(Listen(300).Decibels, -32);
}

TEST_F(AudioTest, TheOldestMusicRequestWinsAndAnUnknownOneIsReportedOnce) {
    const Testing::LogCapture log;
    MusicPlayer::RequestTrack("RaceOne");
    MusicPlayer::RequestTrack("Waltz");
    Listen(3);
    EXPECT_THAT(PlayingClips(), Contains("music_race"));
    MusicPlayer::UnrequestTrack("RaceOne");
    Listen(3);
    // Waltz is now the oldest request and, being unknown, plays nothing. It has been pending for
    // six frames, yet the error appears once.
    EXPECT_THAT(PlayingClips(), testing::IsEmpty());
    EXPECT_THAT(log.Errors, ElementsAre("Did not find requested track \"Waltz\" in configuration list."));
}

}  // namespace
}  // namespace Brimvale
