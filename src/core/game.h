#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_time.h"
#include "core/main_thread_queue.h"
#include "core/player.h"
#include "core/state/fixed_time_stepper.h"
#include "core/state/state_machine.h"
#include "items/item_set.h"
#include "race/battle_result.h"
#include "race/ghost/battle_record.h"
#include "race/racers.h"
#include "race/track_configuration.h"
#include "track/track_meta_data.h"

namespace Brimvale {

class CarLevelUpManager;
class IBackend;
class IConnection;
class ILogger;
class IServerConnection;
class RewardCardsManager;
class StuntPointsManager;
class VirtualGoods;
struct CarConfiguration;
struct GlobalGameConstants;

/// The root of the game logic, handed to every logic state. It owns the logic machine and its clock, the player's
/// account, and the data of the race that is being prepared, run or reported.
///
/// It knows none of its states: the application registers them, and fills in `Navigation`.
class Game {
public:
    static constexpr int kFramesPerSec = Brimvale::kFramesPerSec;
    static constexpr float kFixedTimeStepSec = Brimvale::kFixedTimeStepSec;
    static constexpr int kMaxFixedSubStepsPerUpdate = 4;

    /// Makes new items at every call.
    using ItemsGenerator = std::function<Item::ItemSet()>;
    using ItemsGeneratorMap = std::map<std::string, ItemsGenerator>;
    using CarConfigs = std::vector<std::shared_ptr<const CarConfiguration>>;
    using CarConfigMap = std::map<std::string, std::shared_ptr<const CarConfiguration>>;

    /// What there is to race on and with.
    struct Content {
        std::vector<TrackConfiguration> TrackConfigs;
        CarConfigs AllCarConfigs;
        ItemsGeneratorMap ItemsGeneratorsByVehicleID;
        ItemsGenerator SharedItemsGenerator;
        ItemsGeneratorMap UtilityGeneratorsByVehicleID;
    };

    /// The state requests that the game root makes itself.
    struct Routes {
        std::function<void()> ToLogin;
        /// To the home screen, or else to the screen that was shown last.
        std::function<void(bool homeScreen)> ToMainMenu;
    };

    /// The logger, the backend and the two optional connections must outlive the game.
    Game(ILogger& logger, IBackend& backend, IConnection* client, IServerConnection* server, Content content,
         std::string clientVersion);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Takes in the backend's answers, then runs the logic ticks that fit into the frame time (seconds).
    void Update(float elapsedTime);

    /// Only the first call counts.
    void SpecifyGlobalConstants(std::shared_ptr<const GlobalGameConstants> constants);

    template <typename T>
    T* GetAvailableState() const {
        return GameState.GetAvailableState<T>();
    }
    void ClearState() { GameState.ClearState(); }
    std::unique_ptr<StateMachine> CreateMirroredStateMachine(ILogger& mirrorLogger, std::string prefix = "Visual");

    /// The way out of a backend failure that cannot be retried: logs a message that is not empty, and signs in anew.
    void HandleBackendError(const std::string& msg = "");
    /// The same for a failed request: a refusal of the server is logged as a warning with its sentence, since it is
    /// no fault of the game, and anything else as an error.
    void HandleBackendError(const std::exception_ptr& failure);

    // The account: game_account.cpp

    /// Fetches the account. Deferred details wait for ApplyDeferredAccountDetails.
    Engine::Future<> UpdatePlayerAccountDetails(bool deferred);
    /// Fetches the account for a caller that does not wait for it. A failure leads back to the sign-in, which fetches
    /// it again; a deferred fetch that fails is only dropped, as the main menu fetches its own.
    void RefreshAccount(bool deferred = false);
    /// Puts deferred details into effect, unless newer ones have been applied since they arrived.
    void ApplyDeferredAccountDetails();
    /// Notes a new chest and new car levels for the menus to celebrate.
    void UpdateClientOnlyPlayerAccountDetails(const PlayerAccountDetails* previousDetails,
                                              const PlayerAccountDetails* newDetails);
    /// Completes with whether the backend handed out the reward.
    Engine::Future<bool> CollectRewardCard(const std::string& shortCode, int taskIndex);
    int SolveLocalPlayerCarLevel(const std::string& carShortCode, int carRarity) const;

    // The race: game_battle.cpp

    /// Makes this the track of the next race, without ghosts. False when it has no configuration.
    bool SelectTrack(const Brimvale::TrackMetaData& trackMetaData);
    /// Selects the track and asks the backend to start a race on it. Completes with false for an unknown track, and
    /// is cancelled when the backend cannot be reached.
    Engine::Future<bool> StartBattle(const Brimvale::TrackMetaData& trackMetaData);
    /// Keeps the outcome as `BattleResult`, filling in the track and the car.
    void FinishBattle(Brimvale::BattleResult outcome);
    void ReturnToMainMenuFromBattle(bool finishedBattle) const { Navigation.ToMainMenu(finishedBattle); }

    const std::vector<TrackConfiguration>& TrackConfigs() const { return trackConfigs; }
    /// Null when no track has the ID.
    const TrackConfiguration* FindTrackConfig(const std::string& trackID) const;

    static const CarConfigMap& AllCarConfigsByVehicleID() { return allCarConfigsByVehicleID; }
    const CarConfiguration& LocalPlayerCarConfig() const;
    Item::ItemSet LocalPlayerItems() const;
    Item::ItemSet LocalPlayerUtils() const;
    Item::ItemSet SharedItems() const { return SharedItemsGenerator(); }

    ILogger& Logger() const { return logger; }
    IConnection* Client() const { return client; }
    IServerConnection* Server() const { return server; }
    bool IsServer() const { return server != nullptr; }

    /// The cars of the most recently made game, for widgets that have no game at hand.
    static inline CarConfigs AllCarConfigs;

    IBackend& Backend;
    /// Drained by Update. Continue every backend request through it: `MainThread.Then(request, ...)`.
    MainThreadQueue MainThread;
    Routes Navigation;
    Engine::Event<> OnTickStarting;  ///< Before each logic tick, for tools that measure.
    Engine::Event<> OnTicked;        ///< After it.
    const std::string ClientVersion;
    std::shared_ptr<const GlobalGameConstants> GameConstants;  ///< Absent until the first sign-in.
    Brimvale::Player Player;
    int LocalPlayerCarConfigIndex = 0;  ///< Into AllCarConfigs.

    ItemsGeneratorMap ItemsGeneratorsByVehicleID;
    ItemsGenerator SharedItemsGenerator;
    ItemsGeneratorMap UtilityGeneratorsByVehicleID;

    // The race that was started last.
    Brimvale::TrackMetaData TrackMetaData;
    TrackConfiguration TrackConfig;
    std::string SubTrackShortCode;
    std::vector<BattleRecord> BattleRecords;  ///< The ghosts on offer.
    std::vector<IConnection*> Connections;
    Racers Players;  ///< Empty outside a race.

    Brimvale::BattleResult BattleResult;  ///< Of the race that ended last.

    std::unique_ptr<Brimvale::StuntPointsManager> StuntPointsManager;
    std::unique_ptr<Brimvale::RewardCardsManager> RewardCardsManager;
    std::unique_ptr<Brimvale::CarLevelUpManager> CarLevelUpManager;

    /// Declared after everything that its states use, so that they are destroyed first.
    StateMachine GameState;

private:
    void ApplyAccountDetails(std::shared_ptr<PlayerAccountDetails> details);
    void NoteNewCarLevels(const VirtualGoods& previousGoods, const VirtualGoods& newGoods);
    int SolveCarLevel(int carRarity, int ownedCount) const;
    void SwitchToSubTrack();

    static inline CarConfigMap allCarConfigsByVehicleID;

    ILogger& logger;
    IConnection* client;
    IServerConnection* server;
    FixedTimeStepper fixedTimeStepper{kFixedTimeStepSec};
    std::vector<TrackConfiguration> trackConfigs;
    std::shared_ptr<PlayerAccountDetails> deferredAccountDetails;
    int deferredAccountDetailsOrderNum = 0;
    int lastDirectlyAppliedAccountDetailsOrderNum = 0;
};

}  // namespace Brimvale
