#pragma once

#include "engine/scene/component.h"
#include "track/scenery/ground_style.h"
#include "track/scenery/prop_row.h"

namespace Brimvale {

/// Grows a landscape around a track's road when the track's visuals wake: ground under the child "Ground", and props
/// under "Props". Everything is placed by distance along the road, so it follows when the road changes.
class Scenery : public Engine::Component {
public:
    /// Puts one of the visuals' own objects on the road, facing along it.
    struct Anchor {
        Engine::Ref<Engine::GameObject> Target;
        float At = 0.0f;      ///< Metres along the road.
        float Lane = 0.5f;    ///< Road-local x.
        float Height = 0.0f;  ///< Metres above the road.

        void Describe(Engine::Fields& fields);
    };

    int Seed = 1;
    float Reach = 420.0f;  ///< Metres from the road that the ground covers. Keep it beyond the fog.
    std::optional<GroundStyle> Ground;
    /// Lists of rows that several tracks share. They are placed first.
    std::vector<std::shared_ptr<std::vector<PropRow>>> SharedRows;
    std::vector<PropRow> Rows;  ///< Earlier rows get their places first.
    std::vector<Anchor> Anchors;

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
};

}  // namespace Brimvale
