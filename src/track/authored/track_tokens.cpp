/*
 * Places copies of a prefab in rows along the road around its object. Build bakes that road first,
 * because each row's distances are checked against its length and then turned into poses on it.
 */
#include "track/authored/track_tokens.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "track/road_place.h"
#include "track/road_util.h"

namespace Brimvale {

void TrackTokens::Row::Describe(Engine::Fields& fields) {
    fields.Required("From", From);
    fields.Required("To", To);
    fields.Required("Count", Count);
    fields("Lane", Lane);
    fields("Height", Height);
    fields("Arc", Arc);
}

void TrackTokens::Describe(Engine::Fields& fields) {
    fields.Required("Prefab", prefab);
    fields.Required("Rows", rows);
}

void TrackTokens::Build(const Engine::DataNode& data) {
    const std::vector<RoadPiece> road = BakeRoadAround(Object());
    const Engine::GameObject& token = Engine::Scene::Current().LoadPrefab(data["Prefab"].AsString());
    for (const Engine::DataNode& node : data["Rows"].Elements()) {
        Row row;
        Engine::ReadValue(node, row);
        if (row.From < 0.0f || row.To < row.From || row.To > RoadUtil::TotalDistance(road))
            node.Fail("the row does not lie along the road");
        for (int i = 0; i < row.Count; ++i) {
            // Five tokens get t 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1 avoids a division
            // by zero for a single token, which then sits at From.
            const float t = static_cast<float>(i) / static_cast<float>(std::max(row.Count - 1, 1));
            // The parabola is 0 at both ends and 1 halfway, so Height 1.2 with Arc 2 rises from
            // 1.2 to 3.2 and back.
            const float height = row.Height + row.Arc * 4.0f * t * (1.0f - t);
            const RoadPose pose =
                PoseOnRoad(road, Engine::Lerp(row.From, row.To, t), Engine::Lerp(row.Lane.x, row.Lane.y, t), height);
            Engine::GameObject& copy = Engine::Instantiate(token, &Object());
            copy.SetPosition(pose.Position);
            copy.SetRotation(pose.Rotation);
        }
    }
}

}  // namespace Brimvale
