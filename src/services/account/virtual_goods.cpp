/*
 * Keeps the bag as a flat list searched from the front, so entries stay in insertion order and a
 * lookup takes longer as the bag grows. Sums and differences meet in Change, which finds or
 * creates the entry through Slot; lookups by code go through TryGetValue and create nothing.
 */
#include "services/account/virtual_goods.h"

#include <algorithm>
#include <stdexcept>

namespace Brimvale {

VirtualGoods::VirtualGoods(std::initializer_list<Entry> entries) {
    for (const auto& [shortCode, amount] : entries) Add(shortCode, amount);
}

void VirtualGoods::Add(const VirtualGoods& other) {
    for (const auto& [shortCode, amount] : other) Add(shortCode, amount);
}

void VirtualGoods::Subtract(const VirtualGoods& other) {
    // A code that this bag lacks gains an entry here, with the negated amount.
    for (const auto& [shortCode, amount] : other) Subtract(shortCode, amount);
}

int32_t VirtualGoods::operator[](std::string_view shortCode) const {
    int32_t amount = 0;
    if (!TryGetValue(shortCode, amount)) throw std::out_of_range("The goods hold no " + std::string(shortCode) + ".");
    return amount;
}

bool VirtualGoods::TryGetValue(std::string_view shortCode, int32_t& amount) const {
    const auto entry = std::ranges::find(goods, shortCode, &Entry::first);
    amount = entry == goods.end() ? 0 : entry->second;
    return entry != goods.end();
}

int32_t VirtualGoods::AmountOrZero(std::string_view shortCode) const {
    int32_t amount = 0;
    TryGetValue(shortCode, amount);
    return amount;
}

std::vector<std::string> VirtualGoods::Keys() const {
    std::vector<std::string> keys(goods.size());
    std::ranges::transform(goods, keys.begin(), &Entry::first);
    return keys;
}

std::vector<int32_t> VirtualGoods::Values() const {
    std::vector<int32_t> values(goods.size());
    std::ranges::transform(goods, values.begin(), &Entry::second);
    return values;
}

// The reference points into the vector, so use it before another entry is added.
int32_t& VirtualGoods::Slot(std::string_view shortCode) {
    const auto entry = std::ranges::find(goods, shortCode, &Entry::first);
    return entry == goods.end() ? goods.emplace_back(shortCode, 0).second : entry->second;
}

void VirtualGoods::Change(std::string_view shortCode, int64_t change) {
    int32_t& amount = Slot(shortCode);
    // Adds in 64 bits before clamping, so 2147483647 plus 1 stays 2147483647. An amount that
    // reaches 0 keeps its entry and still counts in Count().
    amount = static_cast<int32_t>(std::clamp<int64_t>(amount + change, INT32_MIN, INT32_MAX));
}

}  // namespace Brimvale
