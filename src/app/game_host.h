#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/temp_folder.h"
#include "engine/platform/application.h"

namespace Brimvale {

class Game;
class OnlineServices;

/// The defaults suit tests and tools: no window, a new player, and the same run every time.
struct GameHostOptions {
    Engine::ApplicationOptions Application{};
    std::filesystem::path DataFolder{};  ///< Empty uses a temporary one.
    std::string BackendUrl{};            ///< Empty embeds the backend.
    std::string TrustedCertificates{};   ///< A PEM file that the served backend's certificate is checked against.
    bool Offline = false;                ///< Embeds the backend even where the data folder was last used with a server.
    std::uint64_t Seed = 1;
    bool Presentation = true;  ///< Without it there are no screens.
    int FramesPerSecond = 60;  ///< Of `StepFrame` and `RunUntil`, which the race's ticks do not depend on.
    /// Cars that a new player of the embedded backend owns from the start, beside the starter car, so that a tool can
    /// race any of them through it.
    std::vector<std::string> StarterCars{};
};

/// `$XDG_DATA_HOME/vexel`, or the same below the home folder when that is not set to an absolute folder. Throws one
/// sentence when there is no home folder either.
std::filesystem::path DefaultDataFolder();

/// The whole game in one object, for main(), tools and tests alike. One exists at a time.
class GameHost {
public:
    /// Returns with the game built and the splash screen requested. Throws one sentence when it cannot start, such as
    /// when another copy of the game uses the data folder; then it has written nothing there.
    explicit GameHost(const GameHostOptions& options = {});
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    Engine::Application& App() { return application; }
    Game& GetGame() const;

    /// One frame of `GameHostOptions::FramesPerSecond`.
    void StepFrame() { application.Step(frameSeconds); }
    /// Runs frames until `done`. False when it is not done after that many seconds of them.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    /// The server that no option named and the data folder was last used with; empty when it was not that.
    const std::string& RememberedServer() const { return rememberedServer; }

private:
    /// Points the settings and the error log at a folder for as long as it lives, and keeps other copies of the game
    /// out of it meanwhile. What the game makes meanwhile, there or anywhere, is for the player's eyes only.
    class DataFolderScope {
    public:
        explicit DataFolderScope(std::filesystem::path folder);
        DataFolderScope(const DataFolderScope&) = delete;
        DataFolderScope& operator=(const DataFolderScope&) = delete;
        ~DataFolderScope();

    private:
        /// Files and folders made meanwhile are the owner's only; the mask is given back afterwards.
        class OwnerOnlyModes {
        public:
            OwnerOnlyModes();
            OwnerOnlyModes(const OwnerOnlyModes&) = delete;
            OwnerOnlyModes& operator=(const OwnerOnlyModes&) = delete;
            ~OwnerOnlyModes();

        private:
            unsigned previous;
        };

        OwnerOnlyModes modes;
        std::optional<Engine::TempFolder> temporary;
        std::optional<Engine::FileLock> folderLock;
        std::optional<Engine::FileLock> lock;
    };

    /// The services outlive the scene, which uses them, but not the application, whose clock they read.
    struct OnlineScope {
        explicit OnlineScope(Engine::Application& application);
        ~OnlineScope();

        Engine::Application& Host;
        std::unique_ptr<OnlineServices> Services;
    };

    void RunStartUp();

    DataFolderScope dataFolder;
    float frameSeconds;
    Engine::Application application;
    OnlineScope online{application};
    std::string rememberedServer;
};

}  // namespace Brimvale
