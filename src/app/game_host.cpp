#include "app/game_host.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "app/game_wiring.h"
#include "app/online_setup.h"
#include "app/process_state.h"
#include "app/register_components.h"
#include "app/remembered_server.h"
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

/// The files that the game keeps in its folder. Both databases are named so in the backend's configuration.
constexpr std::string_view kOwnFiles[] = {"settings.json", "store.key",  "errors.log",        "events.jsonl",
                                          kLockFile,       "backend.db", "backend-staging.db"};
/// What the game makes beside a file of its own: a database's log and index, a last good copy, and what was set aside.
constexpr std::string_view kCompanionEndings[] = {"-wal", "-shm", ".last-good"};
constexpr std::string_view kSetAsideEnding = ".damaged-";

/// The files that the game writes through drafts, whose drafts it may sweep.
std::vector<std::string_view> DraftedFiles() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const std::string_view file : kOwnFiles) {
            all.emplace_back(file);
            all.push_back(std::string(file) + ".last-good");
        }
        return all;
    }();
    return {names.begin(), names.end()};
}

bool IsOneOfOwnFiles(std::string_view name) {
    return std::ranges::find(kOwnFiles, name) != std::end(kOwnFiles);
}

/// Whether a name is one that the game gives a file of its own, or a file beside one, such as
/// "backend.db.damaged-2-wal".
bool IsOwnFileName(std::string_view name) {
    for (int ending = 0; ending < 4 && !IsOneOfOwnFiles(name); ++ending) {
        const auto found =
            std::ranges::find_if(kCompanionEndings, [&](std::string_view e) { return name.ends_with(e); });
        if (found != std::end(kCompanionEndings)) {
            name.remove_suffix(found->size());
            continue;
        }
        const size_t aside = name.rfind(kSetAsideEnding);
        const std::string_view number =
            aside == std::string_view::npos ? "" : name.substr(aside + kSetAsideEnding.size());
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return false;
        name = name.substr(0, aside);
    }
    return IsOneOfOwnFiles(name);
}

/// Earlier versions made the folder and the database readable by all, so those of the game's files are made the
/// owner's again. A folder is the game's only when it holds nothing else: anything that is not the game's, and the
/// folder that holds it, such as a home or a documents folder, keeps its mode.
void KeepPrivate(const fs::path& folder) {
    const auto others = fs::perms::group_all | fs::perms::others_all;
    std::error_code ignored;
    bool holdsOthers = false;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        // A file of another user's is none of the game's, whatever its name.
        struct stat file {};
        const bool isAnothers = lstat(entry.path().c_str(), &file) == 0 && file.st_uid != geteuid();
        const bool isOwn = !isAnothers && IsOwnFileName(entry.path().filename().string());
        holdsOthers = holdsOthers || !isOwn;
        if (isOwn && S_ISREG(file.st_mode))
            fs::permissions(entry.path(), others, fs::perm_options::remove | fs::perm_options::nofollow, ignored);
    }
    struct stat status {};
    if (holdsOthers || stat(folder.c_str(), &status) != 0 || status.st_uid != geteuid() ||
        (status.st_mode & S_ISVTX) != 0)
        return;
    fs::permissions(folder, others, fs::perm_options::remove, ignored);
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
    // Two copies would each make a player and overwrite each other's settings. The lock file keeps out older
    // versions, and the folder's own lock a copy started after somebody deleted that file.
    folderLock = Engine::FileLock::TryTakeFolder(folder);
    if (folderLock) lock = Engine::FileLock::TryTake(folder / kLockFile);
    if (!lock) throw std::runtime_error("Another copy of the game is using the data folder " + folder.string() + ".");
    // Left by a copy killed while it saved; only a holder of the lock may sweep them.
    Engine::RemoveDrafts(folder, DraftedFiles());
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
    const BackendChoice backend = ChooseBackend(options.BackendUrl, options.TrustedCertificates, options.Offline);
    if (backend.Remembered) rememberedServer = backend.Url;
    online.Services = MakeOnlineServices({.BackendUrl = backend.Url,
                                          .TrustedCertificates = backend.TrustedCertificates,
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
