#pragma once

#include <functional>
#include <optional>

#include "core/state/state.h"
#include "services/backend/backend_error.h"

namespace Brimvale {

class Game;
class MenuManager;
struct PlayerAccountDetails;

/// Base of the menus' presentation states. Each reads its logic twin, and reaches the scene through the hub.
class MenuView : public VisualState {
public:
    explicit MenuView(Brimvale::Game& game) : Game(game) {}

    void VisualFrameUpdate(float /*elapsedFrameTime*/) override {}

protected:
    /// Throws when the scene has none.
    static MenuManager& Hub();
    /// Hands a waiting retry to the network-problem dialog and clears it, so that the dialog opens once for each.
    static void OfferRetry(bool timeouted, std::function<void()>& retryAction,
                           const std::optional<BackendError>& cause = std::nullopt);

    /// The current account. Every refresh replaces it, so keep no reference.
    PlayerAccountDetails& Account() const;
    void ShowPlayerName() const;

    Brimvale::Game& Game;
};

}  // namespace Brimvale
