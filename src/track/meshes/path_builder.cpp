/*
 * Draws a racing line as separate two-point line objects, one from each path piece to the next.
 * Each end is found by its distance along the road and its position across it, and coloured by its
 * speed.
 */
#include "track/meshes/path_builder.h"

#include "core/util/host_math.h"
#include "engine/render/line_renderer.h"
#include "track/road_util.h"
#include "track/view_frame.h"
#include "track/world_configuration.h"

namespace Brimvale {
namespace {

constexpr Engine::Color kSlow{1.0f, 0.0f, 0.0f, 0.25f};
constexpr Engine::Color kFast{0.0f, 1.0f, 0.0f, 0.25f};
constexpr float kHeightAboveRoad = 0.25f;  ///< Metres.

Engine::Vec3 PointOf(std::span<const RoadPiece> road, const PathPiece& piece) {
    int index = 0;
    float t = 0.0f;
    RoadUtil::DistanceToRoadPiece(road, piece.distance, index, t);
    // The lift is added along the race frame's up axis, so it has to come before the conversion to
    // the view frame and then to the host's.
    return Math::ToHost(RaceToView(RoadUtil::RoadLStoWS(road[index], piece.x, t) + WorldConfig.Up * kHeightAboveRoad));
}

}  // namespace

std::vector<Engine::Ref<Engine::GameObject>> BuildPath(std::span<const RoadPiece> road, std::span<const PathPiece> path,
                                                       const std::string& name, const RoadLook& look) {
    Engine::GameObject& root = Engine::GameObject::Create("Optimal Path Pieces");
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const PathPiece& from = path[i];
        // The remainder closes the loop: three pieces give lines from 0 to 1, 1 to 2 and 2 to 0.
        const PathPiece& to = path[(i + 1) % path.size()];
        auto& line = Engine::GameObject::Create(name + std::to_string(i), &root).AddComponent<Engine::LineRenderer>();
        line.Material = look.OptimalLineMaterial;
        line.Points = {PointOf(road, from), PointOf(road, to)};
        // The speed serves directly as the blend factor: 0 is red, 1 is green and 0.5 lies
        // halfway.
        line.StartColor = Engine::Lerp(kSlow, kFast, from.speed);
        line.EndColor = Engine::Lerp(kSlow, kFast, to.speed);
        objects.emplace_back(&line.Object());
    }
    return objects;
}

}  // namespace Brimvale
