/*
 * Drives the visuals of a track through enabling and disabling, on their own root, on a
 * sub-track's root and with visuals that cannot be found. Each test registers two small tracks
 * first, because the visuals look roots up by name.
 */
#include "track/host_track_visuals.h"
#include "track/track_data_manager.h"
#include "track/track_fixture.h"

namespace Brimvale {
namespace {

class TrackVisuals : public TrackFixture {
protected:
    // LoadTrack leaves the root inactive, so a root found active later was switched on by the
    // visuals.
    static Engine::GameObject& Register(const std::string& name) {
        TrackDataManager::AddTrackComponent(LoadTrack(R"({"Piece": "Straight", "ArcLength": 100})", name));
        return *TrackDataManager::GetTrackRoot(name);
    }

    Engine::GameObject& parent = Register("GhostDuel");
    Engine::GameObject& sub = Register("ArtTest");
    HostTrackVisuals visuals{parent};
};

TEST_F(TrackVisuals, ComeAndGoWithTheRace) {
    for (int race = 0; race < 2; ++race) {
        visuals.Enable();
        EXPECT_TRUE(parent.Find("GhostDuel_visuals")->ActiveInHierarchy());
        visuals.Disable();
        // The removal is checked after a frame has run. The one child left is the Track object
        // from LoadTrack, and the second round shows that the visuals can be enabled again.
        RunFrame();
        EXPECT_FALSE(parent.ActiveSelf());
        EXPECT_EQ(parent.Children().size(), 1u);
    }
}

TEST_F(TrackVisuals, FollowASubTrackAndFallBackToTheirOwn) {
    visuals.SetToTrackVisualsByID("ArtTest");
    visuals.Enable();
    EXPECT_TRUE(sub.Find("ArtTest_visuals")->ActiveInHierarchy());
    EXPECT_FALSE(parent.ActiveSelf());
    visuals.Disable();

    visuals.SetToTrackVisualsByID("NONE");
    visuals.Enable();
    EXPECT_TRUE(parent.ActiveSelf());
    EXPECT_EQ(log.Errors.size(), 1u);
}

TEST_F(TrackVisuals, ReportVisualsThatExistNowhere) {
    EXPECT_THAT([] { HostTrackVisuals(Register("Nowhere")).Enable(); },
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("Nowhere_visuals")));
}

}  // namespace
}  // namespace Brimvale
