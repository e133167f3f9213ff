#pragma once

#include <memory>
#include <vector>

namespace Brimvale::Item {

class Item;

/// Items by slot. A slot may be empty.
using ItemSet = std::vector<std::shared_ptr<Item>>;

}  // namespace Brimvale::Item
