/*
 * Builds the game's content from the scene's configuration: first the cars with their item
 * generators, then the tracks, whose default car selection needs the finished car list. Each track
 * root goes through `TrackOf`, which picks the authored or the procedural conversion, and
 * `FindTracks` then adds what both kinds share. Invalid data throws, with the track's ID in the
 * message where an authored track is at fault.
 */
#include "core/startup/game_content.h"

#include <stdexcept>

#include "core/startup/game_configuration.h"
#include "race/i_battle_collectible.h"
#include "track/authored/track_component.h"
#include "track/host_track_visuals.h"
#include "track/i_track_events.h"
#include "track/procedural/procedural_track_component.h"
#include "track/procedural/road_generator.h"
#include "track/track_data_manager.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {
namespace {

std::string OnTrack(const TrackComponent& track, const std::string& problem) {
    return "On \"" + track.TrackID + "\" track: " + problem;
}

// Refuses an entry without a car or with a weight of zero or less. A track without entries gives
// an empty list, which `FindTracks` takes as a request for all cars.
std::vector<VehicleSelectionWeightInfo> AuthoredWeights(const TrackComponent& track) {
    std::vector<VehicleSelectionWeightInfo> weights;
    for (const auto& entry : track.VehicleSelectionWeightInfos) {
        if (!entry.Car)
            throw std::invalid_argument(OnTrack(track, "AI Car Config has not been set to a CarConfigSO asset."));
        if (entry.SelectionWeight <= 0) {
            throw std::out_of_range(OnTrack(track, "AI Car Selection weight must be positive and non-zero."));
        }
        weights.push_back({entry.Car->ShortCode(), entry.SelectionWeight});
    }
    return weights;
}

TrackConfiguration AuthoredTrack(TrackComponent& track) {
    // Checked before the track is registered, so a track with a bad player count never enters the
    // registry.
    if (track.MaxPlayers < 1 || track.MaxPlayers > kMaxRacers) {
        throw std::out_of_range(OnTrack(track, "MaxPlayers must be from 1 to " + std::to_string(kMaxRacers) + "."));
    }
    TrackDataManager::AddTrackComponent(track);
    return {.TrackID = track.TrackID,
            .Unlockable = track.Unlockable,
            .Laps = track.Laps,
            .MaxPlayers = track.MaxPlayers,
            .TrackType = track.TrackType,
            // The scene owns the component, so the pointer owns nothing.
            .RoadGenerator =
                [ref = Engine::Ref(&track)] { return std::shared_ptr<IRoadGenerator>(std::shared_ptr<void>(), &*ref); },
            .TryAvoidPlayerVehicleDuplicates = track.TryAvoidPlayerDuplicateVehicles,
            .TryAvoidEnemyDuplicateVehicles = track.TryAvoidEnemyDuplicateVehicles,
            .VehicleSelectionWeightInfos = AuthoredWeights(track)};
}

// The seed is captured by value, so the generator doesn't depend on the component later. Each call
// builds a new road from the same seed. The selection weights stay empty and are filled in by
// `FindTracks`.
TrackConfiguration ProceduralTrack(const ProceduralTrackComponent& track) {
    return {
        .TrackID = track.TrackID, .Laps = 1, .MaxPlayers = kMaxRacers, .RoadGenerator = [seed = track.proceduralSeed] {
            return std::make_shared<RoadGenerator>(seed, kProceduralRoadConfiguration);
        }};
}

TrackConfiguration TrackOf(const Engine::GameObject& root) {
    // An authored component wins if the root's hierarchy holds both kinds.
    if (auto* authored = root.GetComponentInChildren<TrackComponent>()) return AuthoredTrack(*authored);
    if (const auto* procedural = root.GetComponentInChildren<ProceduralTrackComponent>())
        return ProceduralTrack(*procedural);
    throw std::invalid_argument("The track object \"" + root.Name +
                                "\" has neither a TrackComponent nor a ProceduralTrackComponent.");
}

}  // namespace

Game::Content FindGameContent(GameConfiguration& configuration) {
    Game::Content content;
    for (const auto& car : configuration.CarConfigSOs()) {
        content.AllCarConfigs.push_back(std::make_shared<CarConfiguration>(car->CarConfig()));
        // The lambdas share ownership of the car asset, so it outlives the configuration's own
        // list if need be. The items are made when a generator is called, not here.
        content.ItemsGeneratorsByVehicleID[car->ShortCode()] = [car] { return car->ItemConfigList.ToItems(); };
        content.UtilityGeneratorsByVehicleID[car->ShortCode()] = [car] { return car->UtilityConfigList.ToItems(); };
    }
    // Tested before `FindTracks`, so the track registry is left alone when there are no cars.
    if (content.AllCarConfigs.empty()) throw std::runtime_error("The assets hold no cars.");
    // Captures a copy of the list, so the generator needs no reference to the configuration.
    content.SharedItemsGenerator = [list = configuration.SharedItems] { return list.ToItems(); };
    content.TrackConfigs = FindTracks(configuration, content.AllCarConfigs);
    return content;
}

std::vector<TrackConfiguration> FindTracks(const GameConfiguration& configuration,
                                           const Game::CarConfigs& allCarConfigurations) {
    // `AuthoredTrack` adds to the registry as the loop runs, so it must be emptied first, or
    // entries of an earlier call would remain.
    TrackDataManager::Clear();
    std::vector<TrackConfiguration> tracks;
    for (const Engine::Ref<Engine::GameObject>& root : configuration.tracks) {
        // The reference is good only until the next `emplace_back`, which may move the elements.
        // It must not be kept beyond this pass.
        TrackConfiguration& track = tracks.emplace_back(TrackOf(*root));
        track.TrackVisuals = std::make_shared<HostTrackVisuals>(*root);
        track.Collectibles = root->GetComponentsInChildren<IBattleCollectible>();
        track.Events = root->GetComponent<ITrackEvents>();
        // Authored weights stand as they are. Otherwise every car gets an entry with the default
        // weight: with three cars and no authored entries, the track ends up with three.
        if (!track.VehicleSelectionWeightInfos.empty()) continue;
        for (const auto& car : allCarConfigurations) track.VehicleSelectionWeightInfos.push_back({car->VehicleID});
    }
    return tracks;
}

}  // namespace Brimvale
