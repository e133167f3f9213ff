#include "app/game_host.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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
/// The database takes no longer path, as it adds a suffix of its own for its journal.
constexpr std::size_t kMostDatabasePathBytes = 504;
/// Room for the name of any file of the backend's, such as a database's copy, below the data folder.
constexpr std::size_t kMostFileNameBytes = 64;

namespace fs = std::filesystem;

/// A relative folder would depend on where the game was started from, so it counts as none.
std::optional<fs::path> AbsoluteFolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

/// The database would fail to open only after the settings had been made, so such a folder is refused before.
void RefuseOverlongPath(const fs::path& folder) {
    constexpr std::size_t kMostFolderBytes = kMostDatabasePathBytes - kMostFileNameBytes - 1;
    std::error_code unresolved;
    fs::path resolved = fs::weakly_canonical(fs::absolute(folder), unresolved);
    // A path longer than the system takes cannot even be resolved.
    if (unresolved) resolved = fs::absolute(folder).lexically_normal();
    if (resolved.string().size() > kMostFolderBytes) {
        throw std::runtime_error(
            fmt::format("The data folder {} has too long a path: the game takes one of at most {} "
                        "characters, with its links followed.",
                        folder.string(), kMostFolderBytes));
    }
}

/// Earlier versions made the folder and the database readable by all. A shared folder, such as one that anybody may
/// add to, is left as it is.
void KeepPrivate(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || status.st_uid != geteuid() || (status.st_mode & S_ISVTX) != 0) return;
    const auto others = fs::perms::group_all | fs::perms::others_all;
    std::error_code ignored;
    fs::permissions(folder, others, fs::perm_options::remove, ignored);
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored))
            fs::permissions(entry.path(), others, fs::perm_options::remove | fs::perm_options::nofollow, ignored);
    }
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (const auto dataHome = AbsoluteFolderIn("XDG_DATA_HOME")) return *dataHome / "vexel";
    if (const auto home = AbsoluteFolderIn("HOME")) return *home / ".local/share/vexel";
    throw std::runtime_error("There is no home folder to keep the game's data in; name one with --data-dir.");
}

GameHost::DataFolderScope::OwnerOnlyModes::OwnerOnlyModes() : previous(umask(S_IRWXG | S_IRWXO)) {}

GameHost::DataFolderScope::OwnerOnlyModes::~OwnerOnlyModes() {
    umask(static_cast<mode_t>(previous));
}

GameHost::DataFolderScope::DataFolderScope(std::filesystem::path folder) {
    if (folder.empty()) folder = temporary.emplace().Path();
    RefuseOverlongPath(folder);
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("Cannot write to the data folder " + folder.string() + ".");
    }
    // Two copies would each make a player and overwrite each other's settings.
    lock = Engine::FileLock::TryTake(folder / kLockFile);
    if (!lock) throw std::runtime_error("Another copy of the game is using the data folder " + folder.string() + ".");
    Engine::RemoveDrafts(folder);  // Left by a copy killed while it saved; only a holder of the lock may sweep them.
    KeepPrivate(folder);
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

GameHost::GameHost(const GameHostOptions& options)
    : dataFolder(options.DataFolder),
      frameSeconds(1.0f / static_cast<float>(options.FramesPerSecond)),
      application(options.Application) {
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
    for (auto frames = static_cast<long>(seconds / frameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        application.Step(frameSeconds);
    }
    return true;
}

}  // namespace Brimvale
