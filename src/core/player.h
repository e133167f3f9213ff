#pragma once

#include <memory>

namespace Brimvale {

struct ClientOnlyPlayerAccountDetails;
struct PlayerAccountDetails;

/// The local player's account. Both parts are absent until the first fetch.
struct Player {
    /// Replaced by every fetch: hold no reference into it across frames.
    std::shared_ptr<PlayerAccountDetails> accountDetails;
    std::shared_ptr<ClientOnlyPlayerAccountDetails> clientOnlyAccountDetails;
};

}  // namespace Brimvale
