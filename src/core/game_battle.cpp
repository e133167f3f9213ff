/*
 * Prepares a race, takes in the backend's answer to it and keeps its outcome. SelectTrack resets
 * the race data first, so that StartBattle can fill in ghosts and sub-track when the answer
 * arrives, possibly after another track was chosen. FinishBattle later reads the same track and
 * car selection to complete the result.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/game.h"
#include "core/logging/logger.h"
#include "services/backend/backend.h"
#include "vehicle/tuning/car_configuration.h"

namespace Brimvale {

bool Game::SelectTrack(const Brimvale::TrackMetaData& trackMetaData) {
    TrackMetaData = trackMetaData;
    const TrackConfiguration* config = FindTrackConfig(TrackMetaData.TrackID);
    if (!config) return false;

    // A race that goes ahead without an answer must not inherit the ghosts and the sub-track of the last one.
    TrackConfig = *config;
    BattleRecords.clear();
    SubTrackShortCode = "NONE";
    return true;
}

Engine::Future<bool> Game::StartBattle(const Brimvale::TrackMetaData& trackMetaData) {
    if (!SelectTrack(trackMetaData)) return Engine::Future<bool>::FromValue(false);
    // The offline track needs no request: it starts at once, with the empty ghost list and the
    // "NONE" that SelectTrack has set.
    if (TrackConfig.TrackID == TrackConfiguration::kOfflineTrackID) return Engine::Future<bool>::FromValue(true);

    const CarConfiguration& car = LocalPlayerCarConfig();
    const int carLevel = SolveLocalPlayerCarLevel(car.VehicleID, car.VehicleRarity);
    const auto request =
        Backend.StartBattle(TrackMetaData.TrackID, TrackMetaData.Type, car.VehicleID, carLevel, TrackMetaData.Cost);
    // The ID and the ghost flag are captured by value, since another SelectTrack may replace
    // TrackMetaData before the answer arrives.
    return MainThread.Then(
        request, [this, trackID = TrackMetaData.TrackID, isGhostTrack = TrackMetaData.IsGhostTrack](const auto& done) {
            // Value is used directly here, so a cancelled request stays cancelled for the caller
            // instead of becoming a fault.
            const std::shared_ptr<StartBattleResponse>& answer = done.Value();
            if (!answer) throw std::runtime_error("Unknown error");
            // The player may have given up waiting and chosen another track, on which these ghosts never drove.
            if (TrackConfig.TrackID != trackID) return true;

            BattleRecords.clear();
            for (const auto& record : answer->BattleRecords) BattleRecords.push_back(*record);
            SubTrackShortCode = answer->SubTrackShortCode;
            if (isGhostTrack) SwitchToSubTrack();
            return true;
        });
}

void Game::SwitchToSubTrack() {
    if (const TrackConfiguration* subTrack = FindTrackConfig(SubTrackShortCode)) {
        // Changes the copy that SelectTrack made. The entry in trackConfigs stays as it was, and
        // selecting the track again starts from it.
        TrackConfiguration::UpdateTrackConfig(TrackConfig, *subTrack);
    } else {
        logger.LogError("The sub-track \"" + SubTrackShortCode + "\" of \"" + TrackConfig.TrackID + "\" is unknown.");
    }
}

void Game::FinishBattle(Brimvale::BattleResult outcome) {
    // Looks the track up anew, so the type comes from its own entry and not from a TrackConfig
    // that a sub-track has altered.
    const TrackConfiguration* config = FindTrackConfig(TrackMetaData.TrackID);
    outcome.TrackID = TrackMetaData.TrackID;
    outcome.TrackType = config ? config->TrackType : TrackType::Normal;
    outcome.CarShortCode = LocalPlayerCarConfig().VehicleID;
    BattleResult = std::move(outcome);
}

// The pointer leads into trackConfigs and holds only as long as that vector is not changed.
const TrackConfiguration* Game::FindTrackConfig(const std::string& trackID) const {
    const auto found = std::ranges::find(trackConfigs, trackID, &TrackConfiguration::TrackID);
    return found == trackConfigs.end() ? nullptr : &*found;
}

const CarConfiguration& Game::LocalPlayerCarConfig() const {
    // An index outside the list throws std::out_of_range; a negative one does too, as the cast
    // makes it huge.
    return *AllCarConfigs.at(static_cast<std::size_t>(LocalPlayerCarConfigIndex));
}

Item::ItemSet Game::LocalPlayerItems() const {
    // Throws std::out_of_range when the car has no generator registered under its ID.
    return ItemsGeneratorsByVehicleID.at(LocalPlayerCarConfig().VehicleID)();
}

Item::ItemSet Game::LocalPlayerUtils() const {
    return UtilityGeneratorsByVehicleID.at(LocalPlayerCarConfig().VehicleID)();
}

}  // namespace Brimvale
