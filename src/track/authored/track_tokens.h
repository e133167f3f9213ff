#pragma once

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace Brimvale {

/// Lays rows of collectibles along the road when a track's file is loaded. It belongs under the track's root, after
/// the road, and never in the visuals: the race looks for collectibles before those are loaded.
class TrackTokens : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Build(const Engine::DataNode& data) override;

private:
    struct Row {
        float From = 0.0f;  ///< Metres along the road.
        float To = 0.0f;
        int Count = 1;
        Engine::Vec2 Lane{0.5f, 0.5f};  ///< Road-local x of the first and the last token.
        float Height = 1.2f;            ///< Metres above the road.
        float Arc = 0.0f;               ///< Metres by which the middle of the row is higher, to follow a jump.

        void Describe(Engine::Fields& fields);
    };

    std::string prefab;
    std::vector<Row> rows;
};

}  // namespace Brimvale
