/*
 * Holds the built-in skid table as text and turns it into numbers, one float for each pair of
 * curvature and speed class. The shared configuration is handed out by const reference, so callers
 * of Instance read the same object.
 */
#include "vehicle/tuning/drifting_and_skidding_configuration.h"

#include <string_view>

namespace Brimvale {
namespace {

// One row per curvature class, from straight to tightest; one digit per speed class, from slow to fast.
constexpr std::array<std::string_view, DriftingAndSkiddingConfiguration::NumCurvatureClasses> kSkidRows = {
    "00000000000000000000000000000000000000000", "00000000000000000000000000001111222222222",
    "00000000000000000000000000111122222222222", "00000000000000000000000001112222222233333",
    "00000000000000000000000011122222233333333", "00000000000000000000000111222233333333333",
    "00000000000000000000001112222333333444444", "00000000000000000000011122223344444444444",
    "00000000000000000000111222233444444555555", "00000000000000000001112222334455555555555",
    "00000000000000000011122223344555555566666", "00000000000000000111222233445566666666666",
    "00000000000000001112222334455666666666666", "00000000000000011122223344556666666666666",
    "00000000000000111222233445566666666777777", "00000000000001112222334455666677777777777",
    "00000000000011122223344556666777777788888", "00000000000011222233445566667788888888888",
    "00000000000111222334455666677888888899999", "00000000001112223344556666778899999999999",
    "00000000001122233445566667788999999999999",
};

}  // namespace

const DriftingAndSkiddingConfiguration& DriftingAndSkiddingConfiguration::Instance() {
    // Built on the first call, and only once even if several threads make that call together.
    static const DriftingAndSkiddingConfiguration instance;
    return instance;
}

DriftingAndSkiddingConfiguration::SkidTable DriftingAndSkiddingConfiguration::BuiltInSkidTable() {
    SkidTable table{};
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (std::size_t column = 0; column < table[row].size(); ++column) {
            // C++ guarantees that digit characters are consecutive, so '7' becomes 7.0, and a cell
            // can only hold a whole number from 0 to 9. A row with fewer digits than the table has
            // columns makes at() throw `std::out_of_range`, while surplus digits would be ignored.
            table[row][column] = static_cast<float>(kSkidRows[row].at(column) - '0');
        }
    }
    return table;
}

}  // namespace Brimvale
