#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brimvale {

/// A bag of whole amounts by short code: a price, a reward or what a player owns. It enumerates (code, amount) pairs in
/// the order in which the codes were first added. Amounts may be negative, and saturate rather than wrap.
class VirtualGoods {
public:
    using Entry = std::pair<std::string, int32_t>;

    VirtualGoods() = default;
    VirtualGoods(std::string_view shortCode, int32_t amount) { Add(shortCode, amount); }
    VirtualGoods(std::initializer_list<Entry> entries);  ///< A repeated code sums.

    void Add(std::string_view shortCode, int32_t amount) { Change(shortCode, amount); }
    void Add(const VirtualGoods& other);
    void Subtract(std::string_view shortCode, int32_t amount) { Change(shortCode, -int64_t{amount}); }
    void Subtract(const VirtualGoods& other);
    void Set(std::string_view shortCode, int32_t amount) { Slot(shortCode) = amount; }
    void Set(const VirtualGoods& other) { *this = other; }
    void Clear() { goods.clear(); }

    /// Throws std::out_of_range for an absent code.
    int32_t operator[](std::string_view shortCode) const;
    bool TryGetValue(std::string_view shortCode, int32_t& amount) const;
    int32_t AmountOrZero(std::string_view shortCode) const;

    int Count() const { return static_cast<int>(goods.size()); }
    std::vector<std::string> Keys() const;
    std::vector<int32_t> Values() const;
    auto begin() const { return goods.begin(); }
    auto end() const { return goods.end(); }

    /// Equal bags hold the same entries in the same order.
    bool operator==(const VirtualGoods&) const = default;

private:
    int32_t& Slot(std::string_view shortCode);
    void Change(std::string_view shortCode, int64_t change);

    std::vector<Entry> goods;
};

}  // namespace Brimvale
