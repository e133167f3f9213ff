#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/condition_logic.h"
#include "engine/base/json.h"
#include "server/ghost.h"
#include "server/goods.h"

namespace Server {

/// A car's levels run from 1 to this, as its level-up costs do.
inline constexpr int64_t kCarLevels = 10;

/// Only the first four places win chests and are counted on the leaderboard.
inline constexpr int kCountedPlaces = 4;
using PlacementTotals = std::array<int64_t, kCountedPlaces>;

enum class TrackType { Normal, Jump, Distance, Collect };

/// A window that repeats. Seconds; there is no such window unless the cycle is above 0.
struct Schedule {
    int64_t Start = 0;
    int64_t Duration = 0;
    int64_t Cycle = 0;
};

/// The ramp of a jump, as its road lies. Metres along the road, or up.
struct Ramp {
    double From = 0;          ///< Where a flight starts to count.
    double Lip = 0;           ///< Its top edge.
    double PitchDegrees = 0;  ///< The steepest that it points upwards.
    double Drop = 0;          ///< From the lip down to the lowest road beyond it that a car can touch.
};

struct TrackRules {
    std::string ShortCode;
    TrackType Type = TrackType::Normal;
    bool Unlockable = false;             ///< Needs the good of the same short code.
    std::vector<std::string> SubTracks;  ///< The roads of a ghost track; empty for any other.
    Goods Cost;
    std::vector<Goods> Rewards;       ///< By step: the place, or the first threshold met.
    std::vector<std::string> Chests;  ///< By step.
    std::vector<int64_t> Thresholds;  ///< Metres or tokens, descending.
    Schedule Rotation;                ///< From the Unix epoch.
    Schedule Bonus;                   ///< From the player's first login.
    Goods BonusReward;
    bool UnlockDuringBonus = false;
    int64_t AttemptsCount = 0;     ///< No limit unless above 0.
    int64_t AttemptsCooldown = 0;  ///< Seconds from the first attempt until all are back.

    // Of the track's own road, as the game builds it; `vexel-tool check-assets` keeps them in step.
    int64_t LapLength = 0;  ///< Metres.
    int64_t Laps = 1;
    int64_t Players = 1;                 ///< The field, the local racer included.
    std::vector<double> TokenDistances;  ///< Metres along the road to each token there is to collect, ascending.
    std::optional<Ramp> Jump;            ///< The ramp whose flight a jump track scores.
    /// Of the whole road, as of a ramp that starts anywhere: its steepest rise, and from its highest point to its
    /// lowest. A road without them is flat.
    Ramp Hills;
    int64_t ScoredSeconds = 0;  ///< How long a distance run against the clock scores; 0 for one without.
};

struct CarRules {
    std::string ShortCode;
    bool Unlockable = false;  ///< Must be owned to be raced.
    // As the car's own asset has them.
    double TopSpeedMph = 0;  ///< Where its acceleration runs out.
    double StuntPointsMultiplier = 1;
};

/// The most stunt points that the stunt rules can grant in one race.
struct StuntCeiling {
    double OncePoints = 0;       ///< Of the rules that can pay once a race at most.
    double PointsPerSecond = 0;  ///< Of the others, which pay at most ten times a second, or by the second.
    double Multiplier = 1;       ///< The largest that a car and its level apply.
    double LevelMultiplier = 1;  ///< The largest that a car's level applies.

    double Within(double seconds) const { return Multiplier * (OncePoints + PointsPerSecond * seconds); }

    /// The most that the best driving earns in a second of race, on any track in any car at its first level, as
    /// measured.
    double BestDrivingPerSecond = 0;
};

struct CatalogueGood {
    std::string ShortCode;
    Goods Price;  ///< One currency, or none for a good that currencies cannot buy.
    int64_t MaxQuantity = INT32_MAX;
    Goods Bundle;  ///< Granted in place of the good itself.
    bool Disabled = false;
    bool StoreOnly = false;      ///< Granted for a store receipt.
    int64_t MaxEnergyBonus = 0;  ///< For each one owned.
};

/// One draw from a chest: some amount of one of the candidates.
struct LootDraw {
    Goods Candidates;  ///< With their weights.
    int64_t MinAmount = 1;
    int64_t MaxAmount = 1;
    double Chance = 1;
    enum class Preference { Any, Owned, New } Prefer = Preference::Any;  ///< Ignored when no candidate fits.
};

struct ChestRules {
    std::string ShortCode;
    int64_t UnlockSeconds = 0;
    std::vector<LootDraw> Loot;
};

struct TaskRules {
    std::string ShortCode;
    Brimvale::Utils::ConditionLogic Filter;
    Brimvale::Utils::ConditionLogic Condition;
    Goods Reward;
};

struct CardRules {
    static constexpr int64_t kAlwaysOpen = -1;  ///< As the cycle; a cycle of 0 opens once.

    std::string ShortCode;
    std::vector<TaskRules> Tasks;
    Goods Reward;
    Schedule Rotation;
};

/// A computer driver who fills the leaderboard of a new database.
struct Rival {
    std::string Name;
    int64_t Score = 0;
    PlacementTotals Placements{};
};

/// Every rule and number of the backend. docs/backend.md describes the files it comes from.
struct Configuration {
    /// Reads and checks the files in that folder. Throws, naming the file and field of the first problem.
    static Configuration Load(const std::filesystem::path& folder);

    /// The folder that comes with the game.
    static std::filesystem::path DefaultFolder();

    Goods StarterGoods;
    int64_t BaseMaxEnergy = 0;
    int64_t EnergyIntervalMs = 0;
    int64_t SecondsPerGem = 0;  ///< Of a chest opened early.
    double OfferChance = 0;     ///< That a race is followed by an offer to watch a video.
    std::vector<Goods> Offers;
    std::vector<int64_t> PlacementPoints;
    std::vector<Rival> Rivals;
    StuntCeiling Stunts;
    double TopSpeedMetresPerSecond = 0;  ///< Of the fastest car.

    std::vector<CatalogueGood> Catalogue;
    std::vector<CarRules> Cars;
    std::vector<ChestRules> Chests;
    std::vector<TrackRules> Tracks;
    std::vector<CardRules> Cards;
    std::map<std::string, std::vector<Ghost>> SeedGhosts;  ///< By road.

    // As they are sent to clients.
    Engine::Json SentConstants;
    Engine::Json SentLists;
    Engine::Json SentTracks = Engine::Json::array();
    Engine::Json SentCatalogue = Engine::Json::array();
};

/// The record of that short code, or null.
template <typename Record>
const Record* Find(const std::vector<Record>& records, std::string_view shortCode) {
    const auto record = std::ranges::find(records, shortCode, &Record::ShortCode);
    return record == records.end() ? nullptr : &*record;
}

}  // namespace Server
