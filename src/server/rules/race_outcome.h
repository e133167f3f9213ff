#pragma once

#include <cstdint>
#include <string>

#include "server/goods.h"

namespace Server {

/// How a completed race went.
struct RaceOutcome {
    std::string Track;
    std::string Car;
    int64_t Step = 0;  ///< The place from 0, or on a challenge the first threshold met; -1 for a race cut short.
    int64_t TimeMs = 0;
    int64_t AirDistance = 0;   ///< Millimetres.
    int64_t RoadDistance = 0;  ///< Millimetres.
    int64_t Tokens = 0;
    int64_t StuntPoints = 0;
    Goods Reward;
    Goods Bonus;

    int64_t Earned(std::string_view currency) const { return AmountOf(Reward, currency) + AmountOf(Bonus, currency); }
};

}  // namespace Server
