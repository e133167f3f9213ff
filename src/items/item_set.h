#pragma once

#include <memory>
#include <vector>

namespace Brimvale::Item {

class Item;

/// Items by slot. A slot may be empty.
using ItemSet = std::vector<std::shared_ptr<Item>>;

/// The bit that stands for a slot in a mask of slots.
constexpr int SlotBit(int slot) {
    return static_cast<int>(1U << (slot & 31));
}

}  // namespace Brimvale::Item
