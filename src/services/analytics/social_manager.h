#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/action_queue.h"
#include "engine/base/future.h"

namespace Sdk {
class SocialKit;
}

namespace Brimvale {

class ILogger;

/// Turns sign-ins, races and purchases into the app events of a social network.
class SocialManager {
public:
    SocialManager(ILogger& logger, Sdk::SocialKit& kit) : logger(logger), kit(kit) {}

    /// Completes in a later Update, with whether the kit is initialised.
    Engine::Future<bool> Initialize();
    void Update() { queuedActions.Drain(); }
    void OnApplicationPaused(bool pauseStatus);

    void LogPlayerLoginEvent(bool success);
    void LogPlayerDeletedEvent(bool success);
    void LogBattleStartEvent(bool isChallengeTrack, const std::string& trackShortCode);
    void LogBattleEndEvent(bool won, bool isChallengeTrack, const std::string& trackShortCode);

    /// A successful purchase of a challenge, a track or a car is followed by one unlock event.
    void LogVirtualGoodPurchaseEvent(bool success, const std::string& virtualGoodShortCode, int64_t quantity,
                                     const std::vector<std::string>& tags,
                                     const std::vector<std::pair<std::string, int64_t>>& consumedCurrencies);

private:
    bool FinishInitializing(bool wasInitialized);

    Engine::ActionQueue queuedActions;
    ILogger& logger;
    Sdk::SocialKit& kit;
    bool initializing = false;
};

}  // namespace Brimvale
