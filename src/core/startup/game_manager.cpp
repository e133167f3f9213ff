/*
 * Registers a single manager with the scene, then starts the game in a coroutine: error handling
 * and environment first, and one frame later the backend, physics, input, game and presentation.
 * Each later frame updates the logic before the presentation. A failure on the way is stored for
 * `StartUpFailure`, and whatever part of the game exists is torn down.
 */
#include "core/startup/game_manager.h"

#include "core/game.h"
#include "core/logging/game_profiler.h"
#include "core/logging/log_hook.h"
#include "core/startup/game_configuration.h"
#include "core/startup/game_content.h"
#include "core/startup/game_wiring.h"
#include "engine/base/version.h"
#include "race/input/host_battle_input.h"
#include "services/backend/backend.h"
#include "services/backend/backend_time.h"
#include "services/online_services.h"
#include "vehicle/bullet/bullet_physics.h"

namespace Brimvale {
namespace {

Engine::Ref<GameManager>& TheInstance() {
    return Engine::Scene::Current().Shared<Engine::Ref<GameManager>>();
}

}  // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() = default;

GameManager* GameManager::Instance() {
    // Tests for a scene first, so that asking for the instance is possible when there is none.
    return Engine::Scene::Exists() ? TheInstance().Get() : nullptr;
}

void GameManager::Awake() {
    LogHook::Setup();
    ClientGameProfiler::Use();
    // A manager that is already registered stays in place. The newcomer removes itself before it
    // can replace the instance or be kept across loads.
    if (Instance()) {
        Engine::Log::Error("GameManager already exists in the scene!");
        SetEnabled(false);
        Engine::Destroy(&Object());
        return;
    }
    TheInstance() = this;
    Engine::Scene::KeepAcrossLoads(Object());
}

Engine::Coroutine GameManager::StartUp() {
    try {
        Engine::SetUnobservedFaultHandler(
            [](const std::string& message) { Engine::Log::Error("Unhandled exception in tasks: " + message); });
        Engine::Time::SetTargetFrameRate(kFramesPerSec);
        ChooseEnvironment();
        co_await Engine::NextFrame();  // Lets every hub of the first scene start.
        ConstructGame();
    } catch (const std::exception&) {
        // The application reports it: there is no game to show it in.
        startUpFailure = std::current_exception();
        // Drops a half-built game, so `GetGame` gives null and `Update` has nothing to drive.
        DestroyGame();
    }
}

void GameManager::ChooseEnvironment() {
    OnlineServices& online = OnlineServices::Current();
    const std::string environment = online.DetermineEndPoint(logger);
    logger.LogInfo("Loading configuration for GameSparks environment " + environment + ".");
    online.Configure(environment);
}

// The order matters: the game takes a reference to the backend, and the presentation is created
// from the game and the input.
void GameManager::ConstructGame() {
    backend = OnlineServices::Current().CreateBackend(logger);
    BackendTime::SetBackend(backend.get());
    physics = std::make_unique<BulletPhysics>(logger);
    input = std::make_shared<HostBattleInput>();
    game = std::make_unique<Game>(logger, *backend, /*client=*/nullptr, /*server=*/nullptr,
                                  FindGameContent(*GameConfiguration::Instance()), Engine::ApplicationVersion());

    const GameWiring& wiring = Engine::Scene::Current().Shared<GameWiring>();
    // This function and `RequestFirstState` must be filled in: calling an empty `std::function`
    // throws, which makes start-up fail. Only the presentation is optional. The first state is
    // requested last, when its surroundings are complete.
    wiring.RegisterLogicStates(*game, *physics, input);
    if (wiring.CreatePresentation) visualGame = wiring.CreatePresentation(*game, *input);
    wiring.RequestFirstState(*game);
}

// Takes things down in reverse order, users before what they refer to. Calling it again, or before
// anything was built, does nothing.
void GameManager::DestroyGame() {
    visualGame.reset();
    game.reset();
    // Only a manager that made a backend clears the shared one, so removing a duplicate doesn't
    // cut off the live game.
    if (backend) BackendTime::SetBackend(nullptr);
    backend.reset();
}

void GameManager::Update() {
    LogHook::Update();
    if (game) game->Update(Engine::Time::DeltaTime());
    if (visualGame) visualGame->VisualFrameUpdate(Engine::Time::DeltaTime());
}

void GameManager::OnApplicationPause(bool pauseStatus) {
    if (game) game->Backend.OnApplicationPaused(pauseStatus);
}

void GameManager::OnApplicationQuit() {
    LogHook::ApplicationOnWantsToQuit();
}

std::vector<TrackConfiguration> GameManager::FindTracks() const {
    return Brimvale::FindTracks(*GameConfiguration::Instance(), Game::AllCarConfigs);
}

}  // namespace Brimvale
