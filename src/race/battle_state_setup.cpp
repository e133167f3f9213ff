/*
 * Builds a race before its first tick: the physics world and the road first, then the racers, then
 * their starting positions. The order matters, because ghost records are deserialized against the
 * road pieces, and starting positions are handed out only once it is known which racers are
 * ghosts. Racers and playbacks are parallel lists: adding a racer also adds a playback entry,
 * which stays null for everyone but a recorded ghost. The local racer is added first, and the rest
 * of the field holds at most one recorded ghost, with computer drivers in the other slots.
 */
#include <stdexcept>
#include <utility>

#include "core/game.h"
#include "core/logging/logger.h"
#include "core/util/name_generator.h"
#include "race/ai/ai_battle_input.h"
#include "race/ai/aidb.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race/ghost/battle_playback.h"
#include "race/ghost/battle_recorder.h"
#include "race/i_battle_collectible.h"
#include "race/input/ghost_input.h"
#include "race/item_runner.h"
#include "race/line_up.h"
#include "race/road/optimal_path.h"
#include "race/road/road_collision_builder.h"
#include "race/stunts/stunt_points_manager.h"
#include "services/account/player_account_details.h"
#include "services/level_up/car_level_up_manager.h"
#include "track/i_road_generator.h"
#include "track/i_track_events.h"
#include "track/racing_line/road_path.h"
#include "track/road_util.h"
#include "vehicle/collision_object.h"
#include "vehicle/physics.h"

namespace Brimvale {
namespace {

/// Ghosts and computer drivers use no other items.
constexpr Item::ItemName kAllowedGhostItems[] = {Item::ItemName::Boost, Item::ItemName::Nos};

constexpr int kOddSlotSkillPercentage = 100;
constexpr int kEvenSlotSkillPercentage = 75;

}  // namespace

void BattleState::SetUpRace() {
    const TrackConfiguration& track = Game.TrackConfig;
    Utils::NameGenerator::Reset();
    Balancer.SetCurrentTrack(track.TrackID);
    AIDB::Instance();  // Loads the hint tables now rather than in the first racing tick.
    battleStarted = battleFinished = false;
    nextPlacement = totalTickCallCount = 0;
    // Negative ticks are the countdown: 3 seconds at 60 ticks per second would begin at -180, and
    // racing starts at 0. The offline track has no countdown.
    ticks = track.TrackID == TrackConfiguration::kOfflineTrackID ? 0 : -StartingCountdown * kFramesPerSec;

    BuildTrack();
    CreateRacers();
    PlaceRacers();
    itemRunner = std::make_unique<ItemRunner>(*this);
    ResetScript();
    for (const auto& racer : Players()) {
        Game.StuntPointsManager->StartRace(*racer, racer.get() == &LocalPlayer());
        racer->BattleCarLevelUpState =
            Game.CarLevelUpManager->CalculateBattleState(racer->CarConfig->VehicleID, racer->CarLevel);
    }
    track.TrackVisuals->Enable();
}

void BattleState::BuildTrack() {
    const TrackConfiguration& track = Game.TrackConfig;
    physics.Initialize();
    physics.SetGravity(WorldConfig.Gravity);
    // The user pointer leads from a sphere back to its collectible, so the collectible must live
    // as long as the sphere is in use.
    for (IBattleCollectible* collectible : track.Collectibles) {
        physics
            .CreateGhostSphere(collectible->Position(), collectible->TriggerRadius(), CollisionTypes::Collectible,
                               CollisionTypes::Car | CollisionTypes::CarNoTrackCollision)
            .SetUserPointer(collectible);
    }

    // Has to come before CreateRacers, as ghost records are placed on these pieces and the
    // recorder keeps a reference to this list.
    RoadPieces = track.RoadGenerator()->GenerateFor(Game.SubTrackShortCode);
    // Later code relies on a road that is not empty: UpdateInputs reads the last piece on every
    // racing tick.
    if (RoadPieces.empty()) throw std::runtime_error("The track \"" + track.TrackID + "\" has no road.");
    CreateRoadCollisionObjects(physics, RoadPieces);
    OptimalPath = std::make_unique<RoadPath>(GenerateOptimalPath(RoadPieces));
    TotalTrackDistance = RoadUtil::TotalDistance(RoadPieces);
    TrackEvents = Game.TrackConfig.Events;
    LapTrackDistance = LapDistance(RoadPieces, TrackEvents.Get());
}

void BattleState::CreateRacers() {
    const CarConfiguration& localCar = Game.LocalPlayerCarConfig();
    Item::ItemSet localItems = Game.LocalPlayerItems();
    // Has to come before AddRacer, whose setup moves localItems away.
    localInput->Initialize(localItems);
    AddRacer({.Name = Game.Player.accountDetails ? Game.Player.accountDetails->displayName : "",
              .IsPlayer = true,
              .Input = localInput,
              .CarConfig = Game::AllCarConfigsByVehicleID().at(localCar.VehicleID),
              .Items = std::move(localItems),
              .Utils = Game.LocalPlayerUtils(),
              .CarLevel = Game.SolveLocalPlayerCarLevel(localCar.VehicleID, localCar.VehicleRarity)});
    // The recorder refers to the racer itself, which stays put as more are added, since the list
    // holds shared pointers.
    recorder = std::make_unique<BattleRecorder>(LocalPlayer(), RoadPieces);

    VehiclePicker vehicles(Game.TrackConfig, localCar.VehicleID);
    // Decided once per race and cleared after the first opponent, so only the slot right after the
    // local racer can hold a ghost.
    bool ghostIsDue = random.NextDouble() < Game.TrackMetaData.GhostChance;
    while (std::ssize(Players()) < Game.TrackConfig.MaxPlayers) {
        // The upper bound is exclusive, so a total weight of 10 draws from 1 to 10. A ghost
        // ignores this pick and uses the car of its record.
        const std::string vehicleID = vehicles.Pick(random.Range(1, vehicles.TotalWeight() + 1));
        if (const auto record = ghostIsDue ? TakeUsableGhostRecord() : std::nullopt) {
            AddGhost(*record);
        } else {
            // When a ghost is due but no record is usable, the computer driver that fills the slot
            // is marked as a ghost.
            AddComputerDriver(vehicleID, ghostIsDue);
        }
        ghostIsDue = false;
    }
}

// Keeps both lists the same length, so that one slot number indexes both.
void BattleState::AddRacer(RacerSetup setup) {
    Game.Players.push_back(std::make_shared<BattlePlayer>(*Game.StuntPointsManager, std::move(setup)));
    playbacks.emplace_back();
}

// The common part of every opponent; the callers add name, input and level. An unknown vehicle ID
// makes at() throw std::out_of_range.
RacerSetup BattleState::OpponentSetup(const std::string& vehicleID) const {
    RacerSetup setup{.CarConfig = Game::AllCarConfigsByVehicleID().at(vehicleID),
                     .Items = Game.ItemsGeneratorsByVehicleID.at(vehicleID)(),
                     .Utils = Game.UtilityGeneratorsByVehicleID.at(vehicleID)()};
    setup.ItemDisableMask = SolveItemDisableMask(setup.Items, kAllowedGhostItems);
    return setup;
}

// Draws records at random until one deserializes. A drawn record leaves the pool whether or not it
// can be used, so the loop ends, and an empty pool gives nullopt.
std::optional<BattleRecord> BattleState::TakeUsableGhostRecord() {
    std::vector<BattleRecord>& records = Game.BattleRecords;
    while (!records.empty()) {
        const auto drawn = records.begin() + random.Range(0, static_cast<int>(records.size()));
        // Declared outside the try block because the warning still needs the player's name.
        BattleRecord record = std::move(*drawn);
        records.erase(drawn);
        try {
            if (!Game::AllCarConfigsByVehicleID().contains(record.VehicleID)) {
                // Thrown to reach the handler below, so that an unknown car is logged and dropped
                // just like malformed bytes.
                throw SerializationError("Its car \"" + record.VehicleID + "\" is unknown.");
            }
            record.Deserialize(RoadPieces);
            return record;
        } catch (const SerializationError& fault) {
            Game.Logger().LogWarning("Dropped the ghost record of " + record.PlayerName + ". " + fault.what());
        }
    }
    return std::nullopt;
}

void BattleState::AddGhost(const BattleRecord& record) {
    RacerSetup setup = OpponentSetup(record.VehicleID);
    setup.Name = record.PlayerName;
    setup.Input = std::make_shared<GhostInput>(static_cast<int>(setup.Items.size()));
    setup.IsGhost = true;
    setup.CarLevel = record.CarLevel;
    AddRacer(std::move(setup));
    // AddRacer has just appended the racer and its null playback, so back() is this ghost in both
    // lists.
    playbacks.back() = std::make_unique<BattlePlayback>(*Players().back(), record);
}

void BattleState::AddComputerDriver(const std::string& vehicleID, bool standsInForGhost) {
    using AIConfiguration = AIBattleInput::AIConfiguration;
    // The index that this racer is about to get, so it is read before AddRacer. With 5 racers,
    // slots 1 to 4 get a range of 0.25, 0.5, 0.75 and 1. CreateRacers calls this only when
    // MaxPlayers is at least 2, so the divisor is never 0.
    const int slot = static_cast<int>(Players().size());
    // Later slots stray further from the best way to drive.
    const float range = static_cast<float>(slot) / static_cast<float>(Game.TrackConfig.MaxPlayers - 1);
    const int skill = slot % 2 == 1 ? kOddSlotSkillPercentage : kEvenSlotSkillPercentage;
    const AIConfiguration character = AIConfiguration::Random(skill, random, range, AIConfiguration::Optimal());

    RacerSetup setup = OpponentSetup(vehicleID);
    setup.Name = Utils::NameGenerator::GetRandomName();
    setup.Input = std::make_shared<AIBattleInput>(*this, slot, character, static_cast<int>(setup.Items.size()));
    setup.IsGhost = standsInForGhost;
    setup.CarLevel = Balancer.SolveAICarLevel(LocalPlayer().CarLevel);
    AddRacer(std::move(setup));
}

void BattleState::PlaceRacers() {
    std::vector<Math::Vector2> ghostStarts;
    for (const auto& playback : playbacks) {
        if (playback) ghostStarts.push_back(playback->Header.StartingPosition);
    }
    const std::vector<Math::Vector2> grid = FreeStartingPositions(static_cast<int>(Players().size()), ghostStarts);
    // The local racer has slot 0 and no playback, so the loop below gives it this same position.
    recorder->StartingPosition = grid.at(0);

    std::size_t nextFree = 0;
    for (std::size_t slot = 0; slot < Players().size(); ++slot) {
        // Only racers without a playback use up a free position: with 4 racers and a ghost in slot
        // 1, slots 0, 2 and 3 take grid entries 0, 1 and 2.
        const Math::Vector2 start = playbacks[slot] ? playbacks[slot]->Header.StartingPosition : grid.at(nextFree++);
        Players()[slot]->Initialize(*this, physics, RoadPieces, *OptimalPath, start, static_cast<int>(slot));
    }
}

}  // namespace Brimvale
