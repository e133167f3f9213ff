/*
 * Stages each configured track and checks its scenery by geometry, by triangle count and by
 * picture. For the geometry, road pieces are sorted into a grid, the edges of the scenery's
 * triangles are sampled against it, and a hit is reported as a road distance. For the other two
 * checks a chase camera is posed along the road, and its render queue is counted or its view is
 * captured with occlusion culling on and then off. The fixture's host and camera are shared by the
 * whole test, while a stage lasts for one track.
 */
#include <gmock/gmock.h>

#include <set>
#include <unordered_map>

#include "app/game_host.h"
#include "app/headless/track_stage.h"
#include "core/debug_settings.h"
#include "core/startup/game_configuration.h"
#include "core/util/host_math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/log_capture.h"
#include "track/occlusion/occlusion_manager.h"
#include "track/road_place.h"
#include "track/road_util.h"
#include "track/view_frame.h"

namespace Brimvale {
namespace {

using Engine::GameObject;
using Engine::Vec3;

/// The space in which cars and the chase camera move: over the road and its gravel, short of the walls.
class DrivingSpace {
public:
    // Stores pointers into the road, so the vector must outlive this object and must not be
    // resized meanwhile.
    explicit DrivingSpace(const std::vector<RoadPiece>& road) {
        for (const RoadPiece& piece : road) {
            if (piece.InvisibleTrack) continue;
            const glm::ivec2 cell = CellOf(piece.Road.start);
            // Files the piece under its own cell and the eight around it: i = 0 gives the offset
            // (-1, -1), 4 gives (0, 0) and 8 gives (1, 1). A query then needs to look in one cell
            // only, even when the piece starts just across a cell border.
            for (int i = 0; i < 9; ++i) piecesByCell[Key(cell + glm::ivec2(i % 3 - 1, i / 3 - 1))].push_back(&piece);
        }
    }

    /// The piece over which the segment intrudes, if any.
    const RoadPiece* PieceCrossedBy(Vec3 from, Vec3 to) const {
        // Adding one keeps the step count above zero for a segment without length and the gaps
        // within the spacing. A segment of 6 gets 1 + 2 = 3 steps and is sampled at 0, 2 and 4.
        // Its end is left out, as the triangle's next edge starts there.
        const int steps = 1 + static_cast<int>(glm::distance(from, to) / kSampleSpacing);
        for (int i = 0; i < steps; ++i) {
            const Math::Vector3 point =
                ViewToRace(Math::ToBrimvale(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            const auto near = piecesByCell.find(Key(CellOf(point)));
            if (near == piecesByCell.end()) continue;
            for (const RoadPiece* piece : near->second) {
                if (IsOver(*piece, point)) return piece;
            }
        }
        return nullptr;
    }

private:
    static constexpr float kCellSize = 28;
    static constexpr float kSampleSpacing = 2.5f;
    static constexpr float kEdgeMargin = 0.03f;  ///< Road widths.

    // Rounds down rather than towards zero, so that x = -5 falls in cell -1. A plain cast would
    // merge the cells on both sides of zero into one.
    static glm::ivec2 CellOf(Math::Vector3 point) { return glm::floor(glm::vec2(point.x, point.y) / kCellSize); }
    // Distinct cells share a key only if their y differs by a multiple of 1000, such as (1, 0) and
    // (0, 1000). That would merely add candidates, which IsOver still tests by position.
    static int Key(glm::ivec2 cell) { return cell.x * 1000 + cell.y; }

    static bool IsOver(const RoadPiece& piece, Math::Vector3 point) {
        const Math::Vector3 offset = point - piece.Road.start;
        const float height = Math::Vector3::Dot(offset, piece.Up);
        // On the long pieces of a procedural road, and where a road rolls, a piece's plane is only roughly its surface.
        if (height < 0.5f || height > 6 || offset.sqrMagnitude() > 40 * 40) return false;
        // Across the road x runs from 0 to 1, and gravel widths are in the same unit. With 0.25 of
        // gravel on the right, x must stay below 1 + 0.25 - 0.03 = 1.22, so scenery that just
        // touches the outer edge is not reported.
        const float x = RoadUtil::WSPositionToRoadLSX(piece, point);
        return x > kEdgeMargin - piece.LeftGravelWidth && x < 1 + piece.RightGravelWidth - kEdgeMargin &&
               RoadUtil::CalculateAdvancementDirection(piece, point) == 0;
    }

    std::unordered_map<int, std::vector<const RoadPiece*>> piecesByCell;
};

/// The road distances at which the scenery of a staged track stands in the way, to ten metres.
std::set<int> Obstructions(const GameObject& root, const std::vector<RoadPiece>& road) {
    const DrivingSpace space(road);
    std::set<int> distances;
    for (const auto* renderer : root.Find(root.Name + "_visuals")->GetComponentsInChildren<Engine::MeshRenderer>()) {
        const Engine::MeshData& mesh = renderer->Mesh->Data();
        const auto corner = [&](std::size_t i) {
            return renderer->Object().TransformPoint(mesh.Vertices[mesh.Indices[i]].Position);
        };
        for (std::size_t i = 0; i < mesh.Indices.size(); ++i) {
            // Walks the three edges of each triangle: the corners 0 and 1 pair with the next one,
            // and corner 2 goes back to 0 to close it.
            const RoadPiece* piece = space.PieceCrossedBy(corner(i), corner(i % 3 == 2 ? i - 2 : i + 1));
            // Rounds down to tens, so 347 becomes 340, and the set folds the many edges of one
            // object into a few entries.
            if (piece) distances.insert(static_cast<int>(piece->Distance / 10) * 10);
        }
    }
    return distances;
}

class ShippedScenery : public testing::Test {
protected:
    static std::vector<Engine::Ref<GameObject>> Tracks() { return GameConfiguration::Instance()->tracks; }

    void ChaseFrom(const RoadPose& pose) {
        camera.Object().SetPosition(pose.Position + pose.Rotation * Vec3(0, 4, 0));
        camera.Object().SetRotation(pose.Rotation * Engine::Euler(9, 0, 0));
    }

    // Counts what the camera would queue from its present pose, at three indices to a triangle,
    // without drawing it.
    std::size_t TrianglesInView() const {
        Engine::RenderQueue queue;
        camera.Collect(queue);
        std::size_t triangles = 0;
        for (const auto& entry : queue.Entries()) triangles += queue.ItemOf(entry).IndexCount / 3;
        return triangles;
    }

    // Members are initialised in the order of declaration, so the host exists before the camera's
    // object is created.
    GameHost host{{.Application = {.Display = Engine::DisplayMode::Offscreen, .Width = 480, .Height = 270},
                   .Presentation = false}};
    Engine::Camera& camera = []() -> Engine::Camera& {
        auto& chase = GameObject::Create("Chase").AddComponent<Engine::Camera>();
        chase.Depth = 100;
        return chase;
    }();
    Testing::LogCapture log;
};

TEST_F(ShippedScenery, StaysOffTheRoadAndWithinTheTriangleBudget) {
    constexpr int kViews = 40;
    for (GameObject* root : Tracks()) {
        const TrackStage stage(*root);
        EXPECT_THAT(Obstructions(*root, stage.Road), testing::IsEmpty()) << root->Name;
        std::size_t triangles = 0;
        for (int view = 0; view < kViews; ++view) {
            ChaseFrom(
                PoseOnRoad(stage.Road, RoadUtil::TotalDistance(stage.Road) * static_cast<float>(view) / kViews, 0.5f));
            triangles += TrianglesInView();
        }
        // The budget applies to the average of the views, so one dense view may exceed it if
        // others make up for it.
        EXPECT_LT(triangles / kViews, 15000u) << root->Name;
    }
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(ShippedScenery, OcclusionSavesTrianglesWithoutChangingThePicture) {
    using enum OcclusionAutoSolver::AutoSolverVisibilityPhase;
    int viewsInAreas = 0;
    for (GameObject* root : Tracks()) {
        const TrackStage stage(*root);
        auto* manager = root->GetComponentInChildren<OcclusionManager>();
        const auto cull = [&](bool isOn) {
            DebugSettings::Instance()->DisableOcclusionCulling = !isOn;
            // A frame of zero seconds lets the new setting and camera pose take effect without
            // moving the scene on in time.
            Engine::Scene::Current().RunFrame(0);
        };
        // Takes every fifth piece and varies the place across the road: i = 0, 5 and 10 give 0, 1
        // and 0.5. A track without a manager skips the loop.
        for (std::size_t i = 0; manager && i < stage.Road.size(); i += 5) {
            ChaseFrom(PoseOnRoad(stage.Road, stage.Road[i].Distance, static_cast<float>(i % 3) / 2));
            cull(true);
            if (manager->CurrentAreaId() == OcclusionCheckingArea::kAreaIdNone) continue;
            ++viewsInAreas;
            // Must be counted before culling is switched off, since the same camera is counted
            // again below for comparison.
            const std::size_t culled = TrianglesInView();
            manager->AutoSolver.Screenshot(ObjectHidden);
            cull(false);
            manager->AutoSolver.Screenshot(ObjectShown);
            EXPECT_LT(culled, TrianglesInView()) << root->Name << " at " << stage.Road[i].Distance;
            EXPECT_TRUE(manager->AutoSolver.CompareScreenshots(ObjectHidden, ObjectShown, 3, 10))
                << root->Name << " at " << stage.Road[i].Distance;
        }
    }
    // Views outside an area are skipped, so without this the test would pass if no view ever
    // reached one.
    EXPECT_GT(viewsInAreas, 8);
}

}  // namespace
}  // namespace Brimvale
