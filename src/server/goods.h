#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json_fwd.h"

namespace Server {

inline constexpr const char* kGems = "GEMS";
inline constexpr const char* kCash = "CASH";
inline constexpr const char* kEnergy = "ENERGY";
inline constexpr const char* kTickets = "TICKETS";

inline bool IsCurrency(std::string_view code) {
    return code == kGems || code == kCash || code == kEnergy || code == kTickets;
}

/// The sum of two amounts that are not negative, at most `limit`.
inline int64_t SaturatingAdd(int64_t a, int64_t b, int64_t limit = INT64_MAX) {
    return b > limit - a ? limit : a + b;
}

/// Amounts by short code, in the order in which the player sees them.
using Goods = std::vector<std::pair<std::string, int64_t>>;

int64_t AmountOf(const Goods& goods, std::string_view code);

/// The amount of that code, entered as 0 when absent.
int64_t& Slot(Goods& goods, const std::string& code);

Engine::Json ToJson(const Goods& goods);

}  // namespace Server
