/*
 * Looks up, edits and exports Goods by a linear search in which the first entry of a code counts.
 */
#include "server/goods.h"

#include <algorithm>

#include "engine/base/json.h"

namespace Server {

int64_t AmountOf(const Goods& goods, std::string_view code) {
    const auto entry = std::ranges::find(goods, code, &Goods::value_type::first);
    return entry == goods.end() ? 0 : entry->second;
}

// The reference holds only until the list next grows, since emplace_back may move the entries.
int64_t& Slot(Goods& goods, const std::string& code) {
    const auto entry = std::ranges::find(goods, code, &Goods::value_type::first);
    return entry == goods.end() ? goods.emplace_back(code, 0).second : entry->second;
}

Engine::Json ToJson(const Goods& goods) {
    Engine::Json object = Engine::Json::object();
    for (const auto& [code, amount] : goods) object[code] = amount;
    return object;
}

}  // namespace Server
