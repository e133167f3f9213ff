/*
 * Ties the services of a game together and advances it in fixed ticks. The constructor takes over
 * the content, hooks the game state to the tick event and makes the managers. Update then drives
 * everything from the elapsed time, while SpecifyGlobalConstants supplies the managers' settings
 * once they arrive. Back-end failures end at the login screen.
 */
#include "core/game.h"

#include <utility>

#include "core/global_game_constants.h"
#include "core/logging/game_profiler.h"
#include "core/logging/logger.h"
#include "race/stunts/stunt_points_manager.h"
#include "services/backend/backend.h"
#include "services/backend/backend_error.h"
#include "services/cards/reward_cards_manager.h"
#include "services/config/cloud_configuration.h"
#include "services/level_up/car_level_up_manager.h"
#include "vehicle/tuning/car_configuration.h"

namespace Brimvale {

Game::Game(ILogger& logger, IBackend& backend, IConnection* client, IServerConnection* server, Content content,
           std::string clientVersion)
    : Backend(backend),
      ClientVersion(std::move(clientVersion)),
      ItemsGeneratorsByVehicleID(std::move(content.ItemsGeneratorsByVehicleID)),
      SharedItemsGenerator(std::move(content.SharedItemsGenerator)),
      UtilityGeneratorsByVehicleID(std::move(content.UtilityGeneratorsByVehicleID)),
      GameState(logger),
      logger(logger),
      client(client),
      server(server),
      trackConfigs(std::move(content.TrackConfigs)) {
    AllCarConfigs = std::move(content.AllCarConfigs);
    allCarConfigsByVehicleID.clear();
    // Reads the member, because the list in content has just been moved from.
    for (const auto& car : AllCarConfigs) allCarConfigsByVehicleID.emplace(car->VehicleID, car);

    // The handler captures this, so the game must stay at its address while the stepper can fire.
    // The two hooks enclose each single tick, not each Update.
    fixedTimeStepper.OnTick.Add([this] {
        OnTickStarting();
        GameState.Tick();
        OnTicked();
    });
    StuntPointsManager = std::make_unique<Brimvale::StuntPointsManager>();
    // This manager and the next receive the game while it is still being constructed, so they are
    // made last, after the members and the car lookup are filled.
    RewardCardsManager = std::make_unique<Brimvale::RewardCardsManager>(*this);
    CarLevelUpManager = std::make_unique<Brimvale::CarLevelUpManager>(*this);
}

// Destroying the managers through unique_ptr needs their complete types, which the includes above
// provide.
Game::~Game() = default;

void Game::Update(float elapsedTime) {
    const Utils::ProfilerFrame frame("Game.Update()");
    // The back end goes first and the queue is drained next, so that the ticks of this frame
    // already see the effects of both.
    Backend.Update();
    MainThread.Drain();
    fixedTimeStepper.Update(elapsedTime, kMaxFixedSubStepsPerUpdate);
}

void Game::SpecifyGlobalConstants(std::shared_ptr<const GlobalGameConstants> constants) {
    // The first constants stay for the life of the game; a second call logs an error and changes
    // nothing. The argument must not be null, since it is dereferenced below.
    if (GameConstants) {
        logger.LogError("Game is already configured!");
        return;
    }
    // Stored before the configuration is looked at, so constants without one also count as
    // specified and block a later call.
    GameConstants = std::move(constants);
    if (const auto& configuration = GameConstants->GlobalConfiguration) {
        StuntPointsManager->LoadFrom(configuration->StuntEvents);
        RewardCardsManager->LoadFrom(*configuration);
    } else {
        logger.LogError(
            "Global configuration not received as part of game constants. Stunt points, reward cards and car level up "
            "not configured.");
    }
}

std::unique_ptr<StateMachine> Game::CreateMirroredStateMachine(ILogger& mirrorLogger, std::string prefix) {
    // The mirror is given the address of a member of this game, so the game should outlive it.
    return std::make_unique<StateMachine>(mirrorLogger, &GameState, std::move(prefix));
}

void Game::HandleBackendError(const std::string& msg) {
    // An empty message goes to the login screen without logging anything.
    if (!msg.empty()) logger.LogError("Back-end error occured: " + msg);
    Navigation.ToLogin();
}

void Game::HandleBackendError(const std::exception_ptr& failure) {
    const BackendError* error = AsBackendError(failure);
    // A refusal by the back end is logged as a warning. Any other failure, including exceptions
    // that are not a BackendError, goes to the text overload and is logged as an error if it has a
    // message.
    if (!error || error->ErrorKind != BackendError::Kind::Refused)
        return HandleBackendError(Engine::MessageOf(failure));
    logger.LogWarning(std::string("Back-end refused: ") + error->what());
    Navigation.ToLogin();
}

}  // namespace Brimvale
