/*
 * A real server and a real game run together here: the backend loads a changed copy of the shipped
 * configuration, serves it over HTTP, and the game host connects to its address. A script then
 * plays the new player's first steps and checks that the game goes no further than the update
 * dialog.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/game_host.h"
#include "core/game.h"
#include "engine/automation/script_player.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "menus/flow/main_menu_state.h"
#include "server/backend.h"
#include "server/config/configuration.h"
#include "server/http_server.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

/// A served backend whose operator has asked for a newer game than this one.
class RequiredUpdateTest : public testing::Test {
protected:
    RequiredUpdateTest() {
        const std::filesystem::path config = folder / "backend";
        // A copy, so that the edit below leaves the shipped configuration alone.
        std::filesystem::copy(Server::Configuration::DefaultFolder(), config, std::filesystem::copy_options::recursive);
        std::string constants = Engine::ReadFile(config / "constants.json");
        const std::string shipped = R"("gameVersion": "1.0.0")";
        const size_t at = constants.find(shipped);
        if (at == std::string::npos) throw std::runtime_error("The shipped constants name no game version.");
        constants.replace(at, shipped.size(), R"("gameVersion": "9.0.0")");
        Engine::WriteFileAtomically(config / "constants.json", constants);
        // Loaded after the constants are written, or it would still ask for the shipped version.
        backend.emplace(Server::Configuration::Load(config), folder / "served.db", Engine::Clock(), Engine::Random(7));
        server.emplace(*backend, Server::HttpServer::Options{});
    }

    // Declared first and so destroyed last, after the server and the backend whose database lies
    // in it.
    Testing::TempFolder folder;
    std::optional<Server::Backend> backend;
    std::optional<Server::HttpServer> server;
};

TEST_F(RequiredUpdateTest, StopsTheGameAtTheUpdateDialogWithOnlyTheWayToSupport) {
    GameHost host({.DataFolder = folder / "game", .BackendUrl = server->Url()});
    std::ostringstream dumped;
    Engine::ScriptPlayer player({[&] { host.App().Step(); }, nullptr}, dumped);
    // The five seconds after the dialog appears give the game time to slip past it before the
    // screen is dumped.
    player.Play("expect-error \"is not high enough\"\ntap \"Accept\"\nwait-text \"Update required\" 30\nwait 5\ndump",
                "update");
    EXPECT_FALSE(host.GetGame().GameState.IsInState<MainMenuState>());
    EXPECT_THAT(dumped.str(), testing::HasSubstr("A newer Vexel is out."));
    player.Play("tap \"Support\"\nwait-text \"Write to the pit crew\" 5", "update");
}

}  // namespace
}  // namespace Brimvale
