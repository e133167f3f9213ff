#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Brimvale::Item {

/// The numbers are part of the backend's stunt rules and must not change.
enum class ItemName : std::int32_t {
    None = -1,
    Nova,
    Nos,
    Confetti,
    Ghost,
    Missile,
    OilSlick,
    Flail,
    Boost,
    Protect,
    Impact,
    BackFlip,
    ToggleWheelie,
    Magnet,
    BeachBall,
};

/// The enumerators' names by number, None left out.
inline constexpr std::array<std::string_view, 14> kItemNames = {
    "Nova",  "Nos",     "Confetti", "Ghost",    "Missile",       "OilSlick", "Flail",
    "Boost", "Protect", "Impact",   "BackFlip", "ToggleWheelie", "Magnet",   "BeachBall"};

inline constexpr std::size_t kItemCount = kItemNames.size();

constexpr std::string_view ToString(ItemName name) {
    return name == ItemName::None ? "None" : kItemNames.at(static_cast<std::size_t>(name));
}

/// One value for every item. Asking for ItemName::None throws.
template <typename T>
class PerItem {
public:
    T& operator[](ItemName name) { return values.at(static_cast<std::size_t>(name)); }
    const T& operator[](ItemName name) const { return values.at(static_cast<std::size_t>(name)); }

private:
    std::array<T, kItemCount> values{};
};

}  // namespace Brimvale::Item
