/*
 * Loads small tracks from JSON through the fixture and measures either the world position and
 * heading of a piece's last point or the road pieces that Generate bakes from the whole track.
 * Some tests edit the loaded track first, by inserting, removing, snapping or restating pieces.
 * Two frames are in play: authored pieces have x to the right, y up and z ahead, while baked road
 * has its up at -Z.
 */
#include "core/util/host_math.h"
#include "engine/scene/component_registry.h"
#include "support/math_assertions.h"
#include "track/authored/scene_rotation.h"
#include "track/authored/track_editor_util.h"
#include "track/authored/track_piece_component.h"
#include "track/i_track_events.h"
#include "track/palette/track_piece_shapes.h"
#include "track/road_util.h"
#include "track/track_data_manager.h"
#include "track/track_fixture.h"

namespace Brimvale {
namespace {

using Math::Quaternion;
using Math::Vector3;
using SceneRotation::Euler;
using testing::HasSubstr;
using TrackPieceModifiers::PalettePiece;
using TrackPieceModifiers::Param;

const std::string kStraight = R"({"Piece": "Straight", "ArcLength": 100})";
// From the origin this ends at (50, 0, 50) heading along +x; after kStraight it ends at (50, 0,
// 150).
const std::string kQuarterRight = R"({"Piece": "FlatRight", "Radius": 50, "TurnAngle": 90})";

// Answers to "pad" alone, so a piece in the bad-file scene that asks for "pod" finds no handler.
struct PadEvents : Engine::Component, ITrackEvents {
    bool HandlesEvent(std::string_view eventID) const override { return eventID == "pad"; }
};

Vector3 EndOf(const TrackPieceComponent& piece) {
    return piece.GetWorldPoint(piece.LastPoint());
}
Quaternion HeadingAtEndOf(const TrackPieceComponent& piece) {
    return piece.GetPointWorldOrientation(piece.LastPoint());
}

using AuthoredTrack = TrackFixture;

TEST_F(AuthoredTrack, BakesIntoTheRaceFrameWithSharedEdgesAndInheritedFields) {
    TrackComponent& track =
        LoadTrack(R"({"LocalPositions": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]], "TrackPieceMaterial": 0},
                                         {"Piece": "RampUp", "ArcLength": 20, "PitchAngle": 30, "Width": 3, "Preset": "gap"})");
    track.TrackDefaultMaterial = 2;
    const std::vector<RoadPiece> road = track.Generate();
    // Four points make three road pieces. The 20 m ramp gets a point for every 2 m, which is 10
    // points and so nine pieces.
    ASSERT_EQ(road.size(), 3u + 9u);
    EXPECT_EQ(road[0].Up, Vector3(0, 0, -1));
    // Sideways is x and ahead is y in the baked frame, so local z = 3 becomes y = 3. The edge at 9
    // is shared by both pieces; at its far end the ramp reaches its own half width of 12.
    EXPECT_EQ(road[2].Bounds.p2, Vector3(9, 3, 0));
    EXPECT_EQ(road[2].NormalizedDistanceWithinTrackPiece, 0.5f);
    EXPECT_EQ(road[3].Bounds.p1, road[2].Bounds.p2);
    EXPECT_EQ(road[3].Distance, 3);
    EXPECT_TRUE(road[2].ConnectToNext && road[3].ConnectToPrev);
    EXPECT_FALSE(road[0].ConnectToPrev || road.back().ConnectToNext);
    // Zero is a real material index and must not read as unset: the first piece keeps it, while
    // the ramp names no material and takes the track's default of 2.
    EXPECT_EQ(road[2].MaterialIndex, 0);
    EXPECT_EQ(road[3].MaterialIndex, 2);
    EXPECT_TRUE(road[3].NonCollidableTrack && !road[2].NonCollidableTrack);
    EXPECT_NE(road[3].OccludeeGUID, road[2].OccludeeGUID);
    EXPECT_NEAR(road.back().Bounds.p2.x, 12, 1e-4);
    EXPECT_LT(road.back().Road.end.z, -5) << "up is -Z";
}

TEST_F(AuthoredTrack, EveryShapeEndsWhereItsSlidersSay) {
    const float rise = 9 * Math::Util::Sin(20);
    // Left turns give a negative yaw and left banks a positive roll, right ones the reverse. The
    // ramp row shows how an end follows from its sliders: 15.708 m over 90 degrees is an arc of
    // radius 15.708 / (pi / 2) = 10, so the road ends 10 m down and 10 m ahead, nose down.
    const struct {
        const char* Entry;
        Vector3 End;
        Quaternion Heading;
        float Tolerance = 1e-3f;
    } cases[] = {
        {R"("FlatLeft", "Radius": 50, "TurnAngle": 90)", {-50, 0, 50}, Euler(0, -90, 0)},
        {R"("BankedRight", "Radius": 50, "TurnAngle": 90, "BankAngle": 20)", {50, 0, 50}, Euler(0, 90, -20)},
        {R"("SuperLeft", "Radius": 50, "TurnAngle": 180, "BankAngle": 10, "VerticalOffset": 8)",
         {-100, 8, 0},
         Euler(0, 180, 10)},
        {R"("RampDown", "ArcLength": 15.708, "PitchAngle": 90)", {0, -10, 10}, Euler(90, 0, 0)},
        {R"("LoopLeft", "Radius": 20, "LateralOffset": 3, "Width": 1)", {-60, 0, 0}, Quaternion::Identity},
        {R"("RightRoll", "ArcLength": 40, "BankAngle": 30)", {0, 0, 40}, Euler(0, 0, -30)},
        {R"("SmoothEnterRight", "Radius": 100, "TurnAngle": 20, "BankAngle": 20)",
         {8.05f, rise, 68.97f},
         Euler(0, 20, -20),
         0.2f},
        {R"("SmoothExitLeft", "Radius": 100, "TurnAngle": 20, "BankAngle": 20)",
         {-16.02f, -rise, 67.56f},
         Euler(0, -20, 0),
         0.2f},
    };
    for (const auto& row : cases) {
        const TrackPieceComponent& piece =
            *LoadTrack(std::string(R"({"Piece": )") + row.Entry + "}").GetCurrentPieces()[0];
        EXPECT_TRUE(IsNear(EndOf(piece), row.End, row.Tolerance)) << row.Entry;
        EXPECT_TRUE(IsSameRotation(HeadingAtEndOf(piece), row.Heading, 1e-3f)) << row.Entry;
    }
    // Half the length, with ties going to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(TrackPieceModifiers::GetNumSamples(5), 2);
    EXPECT_EQ(TrackPieceModifiers::GetNumSamples(7), 4);
}

TEST_F(AuthoredTrack, JoiningPiecesCloseTheCircuitExactlyAtItsStartingWidth) {
    // Only this first piece sets a width, so the closing piece has to arrive at width 2 for the
    // left edges to meet.
    const std::string wideStart = R"({"Piece": "Straight", "ArcLength": 100, "Width": 2},)";
    // The first layout has already turned 180 + 171 = 351 degrees and leaves its joint 9 to make
    // up. The other two leave nearly the whole lap to the closing curve, once after a right turn
    // and once after a left.
    const std::string layouts[] = {
        R"({"Piece": "FlatRight", "Radius": 61, "TurnAngle": 180}, {"Piece": "Straight", "ArcLength": 233},
           {"Piece": "FlatRight", "Radius": 57, "TurnAngle": 171}, {"Piece": "ConnectionPiece"})",
        kQuarterRight + R"(, {"Piece": "CircuitCompletionCurve"})",
        R"({"Piece": "FlatLeft", "Radius": 300, "TurnAngle": 60}, {"Piece": "CircuitCompletionCurve"})",
    };
    for (const std::string& layout : layouts) {
        const std::vector<RoadPiece> road = LoadTrack(wideStart + layout).Generate();
        EXPECT_TRUE(road.back().ConnectToNext) << layout;
        EXPECT_TRUE(IsNear(road.back().Bounds.p3, road.front().Bounds.p0, 0.01f)) << layout;
        for (std::size_t i = 1; i < road.size(); ++i) {
            ASSERT_TRUE(road[i].ConnectToPrev);
            // A dot product of 0.98 allows about 11 degrees between neighbours, so a closing curve
            // that kinks or folds back fails even when its ends meet.
            ASSERT_GT(Vector3::Dot(road[i].Road.normalized(), road[i - 1].Road.normalized()), 0.98f) << layout << i;
        }
    }
}

TEST_F(AuthoredTrack, ConnectionArrivesTheWayTheNextPieceLeaves) {
    TrackComponent& track = LoadTrack(kStraight + "," + kStraight);
    Engine::GameObject& far = track.GetCurrentPieces()[1]->Object();
    // Moving the second piece away detaches it, and the yaw of 90 degrees points it along +x, the
    // direction in which the joint must arrive.
    far.SetPosition({100, 0, 200});
    far.SetRotation(Engine::Euler(0, 90, 0));
    const auto& joint = *track.AddTrackPiece(0, PalettePiece::ConnectionPiece, {}).GetComponent<TrackPieceComponent>();
    EXPECT_TRUE(IsNear(joint.GetWorldForward(joint.LastPoint()), Vector3::right, 0.05f));
    EXPECT_EQ(far.Position(), Engine::Vec3(100, 0, 200)) << "a piece that was not attached stays put";
}

TEST_F(AuthoredTrack, InsertingPushesAttachedPiecesAlongAndARefusedShapeChangesNothing) {
    TrackComponent& track = LoadTrack(kStraight + "," + kQuarterRight + "," + kStraight);
    TrackPieceModifiers::SliderValues sliders;
    EXPECT_THROW(track.AddTrackPiece(0, PalettePiece::FlatLeft, sliders), std::invalid_argument);
    EXPECT_EQ(track.Segments().at(0).ToString(), "Track Pieces 0, 1, 2\n");

    sliders[Param::ArcLength] = 30;
    EXPECT_EQ(track.AddTrackPiece(0, PalettePiece::Straight, sliders).Name, "TrackPiece1");
    EXPECT_EQ(track.Segments().at(0).ToString(), "Track Pieces 0, 1, 2, 3\n");
    // 130 m of straight and a quarter turn of radius 50 reach (50, 0, 180); the last straight adds
    // 100 along x.
    EXPECT_TRUE(IsNear(EndOf(*track.GetCurrentPieces()[3]), {150, 0, 180}, 1e-3f));

    // Taking out the 30 m piece leaves a gap, hence two segments. Snapping the turn back to the
    // first straight carries the attached last piece with it, so the end returns from z = 180 to
    // 150.
    track.RemoveTrackPiece(*track.GetCurrentPieces()[1]);
    const auto pieces = track.GetCurrentPieces();
    EXPECT_EQ(track.Segments().size(), 2u);
    EXPECT_TRUE(track.SnapPiece(false, *pieces[0], *pieces[1], false));
    EXPECT_TRUE(IsNear(EndOf(*pieces[2]), {150, 0, 150}, 1e-3f));
    EXPECT_FALSE(track.SnapPiece(true, *pieces[1], *pieces[0], false));
}

TEST_F(AuthoredTrack, RestatingATurnedPieceLeavesItsRoadWhereItWas) {
    TrackPieceComponent& piece =
        *LoadTrack(kQuarterRight + R"(, {"Piece": "RightRoll", "ArcLength": 40, "BankAngle": 30})")
             .GetCurrentPieces()[1];
    // Shifts the points off the object's origin, so that the reset has an offset to absorb. The
    // end and heading are taken after the shift and before the reset, since only the reset must
    // leave them alone. The piece follows a quarter turn, so an offset applied without the
    // object's rotation would move the road.
    for (Vector3& position : piece.LocalPositions) position += Vector3(1, 2, 3);
    const Vector3 end = EndOf(piece);
    const Quaternion heading = HeadingAtEndOf(piece);
    piece.ResetTransformPosition();
    TrackEditorUtil::UpdateOrientations(piece, piece.LastPoint(), 1);
    EXPECT_TRUE(IsNear(Math::ToBrimvale(piece.Object().Position()), piece.GetWorldPoint(0)));
    EXPECT_TRUE(IsNear(EndOf(piece), end));
    EXPECT_TRUE(IsSameRotation(HeadingAtEndOf(piece), heading));
}

TEST_F(AuthoredTrack, APredecessorOfOnePointCountsAsUnconnected) {
    TrackComponent& track = LoadTrack(kStraight + "," + kStraight);
    TrackPieceComponent& first = *track.GetCurrentPieces()[0];
    first.LocalPositions = {first.LocalPositions.back()};
    const std::vector<RoadPiece> road = track.Generate();
    // The piece cut to one point yields no road at all; the other has 50 points over its 100 m and
    // so 49 road pieces.
    EXPECT_EQ(road.size(), 49u);
    EXPECT_FALSE(road[0].ConnectToPrev);
}

TEST_F(AuthoredTrack, ABadFileIsRefusedWithItsNameAndTheEntry) {
    Engine::ComponentRegistry::Shared().Add<PadEvents>();
    // Puts a good straight first, so the faulty entry is Pieces[1] and the message must count to
    // it. One lap lets the road stay open: the row below that leaves Laps out is told that its
    // road must be closed.
    const auto after = [](const std::string& entry) {
        return R"("Laps": 1, "Pieces": [)" + kStraight + "," + entry + "]";
    };
    const std::array<std::string, 3> cases[] = {
        {after(R"({"Piece": "Hairpin"})"), "Pieces[1]", "Hairpin"},
        {after(R"({"Piece": "Straight", "ArcLength": 2})"), "Pieces[1]", "at least 3 m"},
        {after(R"({"Piece": "RampUp", "ArcLength": 20})"), "Pieces[1]", "angle"},
        {after(R"({"Piece": "Straight", "ArcLength": 1e9})"), "Pieces[1]", "slider"},
        {after(R"({"Piece": "RampDown", "ArcLength": 200, "PitchAngle": 20})"), "Pieces[1]", "sinks"},
        {after(R"({"Piece": "Straight", "ArcLength": 20, "EventID": "pod"})"), "Pieces[1]", "pod"},
        {after(R"({"Piece": "Straight", "ArcLength": 20, "Preset": "hole"})"), "Pieces[1]", "preset"},
        {R"("Pieces": [{"Piece": "ConnectionPiece"}])", "Pieces[0]", "piece before"},
        {R"("Pieces": [)" + kStraight + "]", "Pieces[0]", "must be closed"},
        {R"("MaxPlayers": 5, )" + after(kStraight), "TrackComponent", "MaxPlayers"},
    };
    for (const auto& [fields, entry, problem] : cases) {
        const std::string json =
            R"({"PadEvents": {}, "children": [{"TrackComponent": {"TrackID": "T", )" + fields + "}}]}";
        EXPECT_THAT([&] { Load(json); }, testing::ThrowsMessage<Engine::DataError>(
                                             AllOf(HasSubstr("test.json"), HasSubstr(entry), HasSubstr(problem))));
    }
}

TEST_F(AuthoredTrack, APieceDescribesItsSliders) {
    // The angle is shown as a signed yaw, so a left turn of 1 degree reads -1.
    EXPECT_EQ(LoadTrack(R"({"Piece": "FlatLeft", "Radius": 1000, "TurnAngle": 1})").GetCurrentPieces()[0]->DebugInfo,
              "<b>Details</b>\n    R = <color=#FF0000>1000m</color>\n    ∠Y = <color=#00FF00>-1°</color>");
}

TEST_F(AuthoredTrack, ADeferredTrackRacesItsSubTrackOrElseItsOwnRoad) {
    TrackComponent& sub = LoadTrack(kStraight + "," + kStraight, "FreewayFever");
    TrackComponent& parent = LoadTrack(kStraight, "GhostDuel", "DeferredServerTrackComponent");
    TrackDataManager::AddTrackComponent(sub);
    TrackDataManager::AddTrackComponent(parent);
    EXPECT_THROW(TrackDataManager::AddTrackComponent(sub), std::invalid_argument);

    // The registered sub-track supplies the road: its two straights make 200 m, where the parent's
    // own single one makes 100. An unknown name falls back to the parent's road and logs one
    // error.
    EXPECT_NEAR(RoadUtil::TotalDistance(parent.GenerateFor("FreewayFever")), 200, 0.01);
    EXPECT_TRUE(log.Errors.empty());

    EXPECT_NEAR(RoadUtil::TotalDistance(parent.GenerateFor("NONE")), 100, 0.01);
    EXPECT_EQ(log.Errors.size(), 1u);
}

}  // namespace
}  // namespace Brimvale
