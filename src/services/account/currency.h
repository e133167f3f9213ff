#pragma once

/// Short codes of the four currencies.
namespace Brimvale::Currency {

inline constexpr const char* kGems = "GEMS";
inline constexpr const char* kCash = "CASH";
inline constexpr const char* kEnergy = "ENERGY";
inline constexpr const char* kTickets = "TICKETS";

inline constexpr const char* kAll[] = {kGems, kCash, kEnergy, kTickets};

}  // namespace Brimvale::Currency
