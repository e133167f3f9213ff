/*
 * Picks a hint table for each racer and, at a limited rate, passes hints from it to the racer's
 * input. Update first has SelectTables match the tables to track and car and make them long
 * enough, which LearnTick and UseLearnedTick both rely on. Learning runs before the hints are
 * read, so a cell written in a step can already serve in it.
 */
#include "race/ai/aidb.h"

#include <memory>
#include <stdexcept>

#include "race/ai/hard_coded_ai_data_files.h"
#include "race/battle_player.h"
#include "race/input/battle_input.h"

namespace Brimvale {
namespace {

constexpr float kLongestBacklogSecs = 0.3f;
/// Room for a lap of 6 km, so that a table without hints need not allocate as the cars go round.
constexpr std::size_t kRowsReserved = 1000;

std::unique_ptr<AIDB>& TheInstance() {
    static std::unique_ptr<AIDB> instance;
    return instance;
}

}  // namespace

AIDB& AIDB::Instance() {
    std::unique_ptr<AIDB>& instance = TheInstance();
    if (!instance) {
        instance = std::make_unique<AIDB>();
        instance->LoadHardCodedAIData();
    }
    return *instance;
}

void AIDB::Reset() {
    TheInstance().reset();
}

void AIDB::Update(const std::string& trackId, const Racers& players, float timeDelta) {
    accumulatedTime += timeDelta;
    if (accumulatedTime < AITickRate) return;
    // Keeps the remainder, so late steps are caught up one per call. Starting from zero, a delta
    // of 0.35 s leaves 0.25 s for later calls, while 0.5 s leaves 0.4 s, which is over the limit
    // and dropped.
    accumulatedTime -= AITickRate;
    if (accumulatedTime > kLongestBacklogSecs) accumulatedTime = 0;

    SelectTables(trackId, players);
    if (LearningMode) LearnTick(players);
    UseLearnedTick(players);
}

void AIDB::LoadHardCodedAIData() {
    Clear();
    for (const char* carAIType : HardCodedAIDataFiles::kCarAITypes) {
        for (const char* trackId : HardCodedAIDataFiles::kTrackIds) {
            // An asset that does not exist reads as empty text; its table is still added, without
            // rows, and SelectTables later extends it with unlearned ones.
            data.emplace_back(trackId, carAIType, HardCodedAIDataFiles::Read(trackId, carAIType));
        }
    }
}

void AIDB::Clear() {
    // These pointers lead into data; left in place, they would have the next SelectTables read
    // destroyed tables.
    currentDatas = {};
    data.clear();
}

AIData& AIDB::Table(const std::string& trackId, const std::string& carAIType) {
    for (AIData& table : data) {
        if (table.TrackId == trackId && table.CarAIType == carAIType) return table;
    }
    return data.emplace_back(trackId, carAIType);
}

void AIDB::SelectTables(const std::string& trackId, const Racers& players) {
    if (players.size() > currentDatas.size()) {
        throw std::logic_error(
            "AIDB.maxAIDatas value is less than the amount of car. It should equal the absolute max amount of cars in "
            "any track.");
    }
    bool changed = learningInProgress.size() != players.size();
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        AIData*& table = currentDatas[slot];
        const std::string& carAIType = players[slot]->CarConfig->VehicleAI;
        if (!table || table->TrackId != trackId || table->CarAIType != carAIType) {
            table = &Table(trackId, carAIType);
            table->DataForDistance.reserve(kRowsReserved);
            changed = true;
        }
        table->ExpandToDistance(players[slot]->Car->CarDistance());
    }
    // Queued samples hold bare cell indexes and no table, so after a change they could be written
    // into the wrong one. Every racer's queue is emptied, even if only one racer's table changed.
    if (changed) learningInProgress.assign(players.size(), {});
}

void AIDB::LearnTick(const Racers& players) {
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        if (players[slot]->ComputerDriver()) continue;
        const BulletCarPhysics& car = *players[slot]->Car;
        const IBattleInput& input = *players[slot]->Input;
        // The table's Gas bit is learned from Boost(), not from the accelerator.
        learningInProgress[slot].Tick(*currentDatas[slot], car.CarDistance(), car.NormalizedX,
                                      car.CarSpeedMetersPerSec(), car.NumCarResets, input.Boost(), input.Decelerate(),
                                      input.Drift());
    }
}

void AIDB::UseLearnedTick(const Racers& players) {
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        const BulletCarPhysics& car = *players[slot]->Car;
        IBattleInput& input = *players[slot]->Input;
        const AIData::AIActionMask action = currentDatas[slot]->FindClosebyLearnedActionMaskForOrPickOne(
            car.CarDistance(), car.NormalizedX, car.CarSpeedMetersPerSec());
        if (action & AIData::Learned) {
            input.SetAIHint(action & AIData::Gas, action & AIData::Brake, action & AIData::Drift);
        } else {
            // A guess is not passed on, and clearing keeps the previous hint from outliving its
            // place on the road.
            input.ClearAIHint();
        }
    }
}

}  // namespace Brimvale
