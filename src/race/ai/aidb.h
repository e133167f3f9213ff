#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "race/ai/ai_data.h"
#include "race/ai/ai_learning_data.h"
#include "race/racers.h"

namespace Brimvale {

/// Holds every hint table, and during a race hands each racer's input the hint for its place on the road.
class AIDB {
public:
    static constexpr float AITickRate = 0.1f;  ///< Seconds between hints.

    /// Made on first use, with the tables that ship with the game.
    static AIDB& Instance();
    /// Drops the instance, and with it whatever has been learned.
    static void Reset();

    /// Call once per racing tick, before the inputs tick.
    void Update(const std::string& trackId, const Racers& players, float timeDelta);

    /// Replaces all tables by those that ship with the game.
    void LoadHardCodedAIData();
    /// Drops all tables, so that no hint is ever given.
    void Clear();
    /// The table for that track and kind of car; an empty one is added when there is none.
    AIData& Table(const std::string& trackId, const std::string& carAIType);

    /// Drops the samples that learning has taken but not yet written, so that the next race learns afresh.
    void DiscardUnwrittenSamples() { learningInProgress.clear(); }

    /// Copies the driving of everyone but the computer drivers into the tables. Only tools switch it on.
    bool LearningMode = false;

private:
    void SelectTables(const std::string& trackId, const Racers& players);
    void LearnTick(const Racers& players);
    void UseLearnedTick(const Racers& players);

    std::deque<AIData> data;                         ///< Growing leaves the tables in place.
    std::array<AIData*, kMaxRacers> currentDatas{};  ///< By racer.
    std::vector<AILearningData> learningInProgress;  ///< By racer.
    float accumulatedTime = 0;
};

}  // namespace Brimvale
