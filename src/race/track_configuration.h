#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "race/i_track_visuals.h"
#include "track/i_track_events.h"
#include "track/track_type.h"

namespace Brimvale {

class IBattleCollectible;
class IRoadGenerator;

/// How likely computer drivers are to pick a car.
struct VehicleSelectionWeightInfo {
    static constexpr int DefaultPlayerCarWeight = 1;
    static constexpr int DefaultEnemyCarWeight = 6;

    std::string VehicleID;
    int Weight = DefaultEnemyCarWeight;  ///< Above 0.
};

/// A track as the race needs it. Copies share the visuals and the collectibles.
struct TrackConfiguration {
    /// A track with this ID is raced without asking the backend, and without a countdown.
    static constexpr const char* kOfflineTrackID = "-1";

    /// Makes `parent` show the scenery of its sub-track and take over its lap count and the events of its road.
    static void UpdateTrackConfig(TrackConfiguration& parent, const TrackConfiguration& sub) {
        parent.TrackVisuals->SetToTrackVisualsByID(sub.TrackID);
        parent.Laps = sub.Laps;
        parent.Events = sub.Events;
    }

    std::string TrackID;
    bool Unlockable = false;
    int Laps = 0;
    int MaxPlayers = 0;  ///< The size of the field, 1 to kMaxRacers.
    Brimvale::TrackType TrackType = Brimvale::TrackType::Normal;
    std::function<std::shared_ptr<IRoadGenerator>()> RoadGenerator;
    std::shared_ptr<ITrackVisuals> TrackVisuals = std::make_shared<NullTrackVisuals>();
    std::vector<IBattleCollectible*> Collectibles;  ///< Owned by the scene.
    bool TryAvoidPlayerVehicleDuplicates = false;   ///< Computer drivers avoid the local racer's car.
    bool TryAvoidEnemyDuplicateVehicles = false;    ///< Computer drivers avoid each other's cars.
    std::vector<VehicleSelectionWeightInfo> VehicleSelectionWeightInfos;
    Engine::Ref<ITrackEvents> Events;  ///< What the events of the road do; none for a road without them.
};

}  // namespace Brimvale
