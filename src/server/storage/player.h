#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/conditions/condition_data.h"
#include "server/config/configuration.h"
#include "server/goods.h"

namespace Server {

// These records are stored as JSON under their field names (player.cpp), so a field may be added freely but is renamed
// only together with a new schema version.

struct TrackProgress {
    int64_t BestTimeMs = 0;
    int64_t BestAirDistance = 0;   ///< Millimetres.
    int64_t BestRoadDistance = 0;  ///< Millimetres.
    int64_t BestTokens = 0;
    int64_t FirstCompletionMs = 0;  ///< Of the attempts now being counted.
    int64_t LastCompletionMs = 0;
    int64_t BonusCompletionMs = 0;
    int64_t CompletedCount = 0;  ///< Attempts used.
    int64_t StartedCount = 0;
};

/// A race that has been paid for.
struct Race {
    std::string Track;  ///< Empty for no race.
    std::string Road;   ///< The sub-track, or the track itself.
    std::string Car;
    bool BonusActive = false;
    int64_t StartedMs = 0;        ///< When the backend first answered its start, by the wall clock.
    int64_t StartedSteadyMs = 0;  ///< The same, by the steady clock of the backend's run that answered it.
    std::string StartedRun;       ///< That run; empty for a race started before runs were told apart.
};

/// The last race settled, kept to recognise a resent result and to check the ghost that follows it.
struct SettledRace {
    Server::Race Race;
    int64_t TimeMs = 0;
    std::string ReportHash;  ///< Of the request's data.
    std::string Answer;      ///< As JSON text.
};

struct Chest {
    std::string ShortCode;
    int64_t Slot = 0;
    int64_t ReceivedAt = 0;  ///< Seconds.
    int64_t UnlockSeconds = 0;
    int64_t FinishesAt = 0;  ///< Seconds; 0 until unlocking starts.
};

struct CardProgress {
    int64_t Cycle = 0;  ///< The opening of the card that this belongs to.
    int64_t Completed = 0;
    int64_t Collected = 0;  ///< The card's own reward counts after those of its tasks.
    Brimvale::ConditionData Counters;
};

/// Everything known about one player, apart from ghosts, orders and error logs.
struct Player {
    static constexpr int64_t kUnranked = -1;

    int64_t Id = 0;  ///< Of the row; lower is older.
    std::string Name;
    int64_t Score = kUnranked;

    std::string UserId;
    int64_t FirstLoginMs = 0;
    Goods Balances;
    Goods Owned;
    int64_t EnergyStampMs = 0;  ///< From when the next unit of energy is being earned.
    int64_t StuntPoints = 0;
    PlacementTotals Placements{};
    std::map<std::string, int64_t> CarUses;
    std::map<std::string, TrackProgress> Tracks;
    std::map<std::string, CardProgress> Cards;
    Race OpenRace;
    SettledRace LastRace;
    Goods PendingOffer;
    std::vector<Chest> Chests;
    std::string LastOpenedChest;
    Goods LastOpenedGoods;  ///< Already granted; empty once the player has seen them.

    /// The fields from UserId on. The three before it have columns of their own.
    std::string StateText() const;
    static Player FromStateText(const std::string& text);
};

}  // namespace Server
