#include "app/game_host.h"

#include <unistd.h>

#include <stdexcept>

#include "app/game_wiring.h"
#include "app/online_setup.h"
#include "app/process_state.h"
#include "app/register_components.h"
#include "core/logging/log_hook.h"
#include "core/startup/game_manager.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "services/backend/service_backend.h"

namespace Brimvale {
namespace {

constexpr const char* kFirstScene = "scenes/main";
constexpr int kMostStartUpFrames = 10;
constexpr const char* kLockFile = "vexel.lock";

}  // namespace

GameHost::DataFolderScope::DataFolderScope(std::filesystem::path folder) {
    if (folder.empty()) folder = temporary.emplace().Path();
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("Cannot write to the data folder " + folder.string() + ".");
    }
    // Two copies would each make a player and overwrite each other's settings.
    lock = Engine::FileLock::TryTake(folder / kLockFile);
    if (!lock) throw std::runtime_error("Another copy of the game is using the data folder " + folder.string() + ".");
    Engine::RemoveDrafts(folder);  // Left by a copy killed while it saved; only a holder of the lock may sweep them.
    Engine::SetDataFolder(folder);
    Engine::Settings::Shared() = Engine::Settings(folder / "settings.json", ServiceBackend::kDeviceIdKey);
}

GameHost::DataFolderScope::~DataFolderScope() {
    LogHook::ApplicationOnWantsToQuit();  // Once more, for what was logged while the scene went down.
    LogHook::Reset();
    Engine::Settings::Shared() = {};
}

GameHost::OnlineScope::OnlineScope(Engine::Application& application) : Host(application) {}

GameHost::OnlineScope::~OnlineScope() {
    Host.CloseScene();
}

GameHost::GameHost(const GameHostOptions& options) : dataFolder(options.DataFolder), application(options.Application) {
    ResetProcessState(options.Seed);
    const bool runsInRealTime = options.Application.Display == Engine::DisplayMode::Window;
    const Engine::IClock& clock = runsInRealTime ? Engine::Clock() : application.SimulatedClock();
    online.Services = MakeOnlineServices({.BackendUrl = options.BackendUrl,
                                          .Lockstep = !runsInRealTime,
                                          .Clock = &clock,
                                          .StarterCars = options.StarterCars});

    Engine::Scene& scene = Engine::Scene::Current();
    GameWiring& wiring = scene.Shared<GameWiring>() = WireGame();
    if (!options.Presentation) wiring.CreatePresentation = nullptr;
    RegisterGameComponents();
    scene.Load(kFirstScene);
    RunStartUp();
}

void GameHost::RunStartUp() {
    for (int frame = 0; frame < kMostStartUpFrames; ++frame) {
        Engine::Scene::Current().RunFrame(0);
        const GameManager* manager = GameManager::Instance();
        if (manager && manager->StartUpFailure()) std::rethrow_exception(manager->StartUpFailure());
        if (manager && manager->GetGame()) return;
    }
    throw std::runtime_error("The first scene does not start the game.");
}

Game& GameHost::GetGame() const {
    return *GameManager::Instance()->GetGame();
}

bool GameHost::RunUntil(const std::function<bool()>& done, float seconds) {
    for (auto frames = static_cast<long>(seconds / Engine::Application::kFrameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        application.Step();
    }
    return true;
}

}  // namespace Brimvale
