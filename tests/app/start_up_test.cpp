/*
 * Starts the whole game through GameHost, often on a temporary data folder, and checks what one
 * run leaves for the next: account, settings, server last used and logged errors. A run ends when
 * its host is destroyed, so tests that start twice keep the earlier host in a scope or lambda of
 * its own. Reaching MainMenuState without calling SignIn is the sign that a stored account was
 * used. Other tests spoil a file, an option or a track and expect a refusal by message, or a
 * warning with the game still going. The last one compares whole races by seed.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include "app/backend_options.h"
#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "core/startup/game_configuration.h"
#include "core/startup/game_manager.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "menus/flow/main_menu_state.h"
#include "server/backend.h"
#include "server/config/configuration.h"
#include "server/http_server.h"
#include "services/account/player_account_details.h"
#include "services/online_services.h"
#include "support/log_capture.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "track/authored/track_component.h"
#include "track/track_data_manager.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(StartUpTest, ASecondStartSignsInByItselfAndHandsInTheLastRunsErrors) {
    const Testing::TempFolder folder;
    {
        // The inner scope ends the first run: the error is still held in memory as a run of equal
        // messages, and it is the host's end that puts it on disk.
        GameHost host({.DataFolder = folder.Path()});
        SignIn(host);
        Engine::Log::Error("The last words");
    }
    // The number before the colon counts how often the message came in a row.
    EXPECT_EQ(Engine::ReadFile(folder / "errors.log"), "1:The last words\n");

    const Testing::LogCapture log;
    GameHost host({.DataFolder = folder.Path()});
    // There is no SignIn here, so the menu can only be reached with the account stored by the
    // first run.
    EXPECT_TRUE(host.RunUntil([&] { return host.GetGame().GameState.IsInState<MainMenuState>(); }, 10));
    // The file is gone once its contents have been handed in, so a third start would not report
    // the same errors again.
    EXPECT_FALSE(std::filesystem::exists(folder / "errors.log"));
    EXPECT_THAT(log.Errors, IsEmpty());
}

// A club's player who starts from the desktop, with no options, is back on the club's server; offline is an account of
// its own, which a start offline neither mistakes for a lost one nor overwrites.
TEST(StartUpTest, TheServerLastUsedIsUsedAgainAndItsAccountIsKeptApartFromTheOfflineOne) {
    const Testing::TempFolder folder;
    // The server's database gets a folder of its own, so that the client's data folder holds only
    // what the client wrote.
    const Testing::TempFolder serverFolder;
    // Declared before the HTTP server and the hosts, so it is destroyed after them; the server
    // works on this very object.
    Server::Backend backend(Server::Configuration::Load(Server::Configuration::DefaultFolder()),
                            serverFolder / "backend.db", Engine::Clock(), Engine::Random(1));
    const Server::HttpServer server(backend, {});
    const auto userId = [] { return Engine::Settings::Shared().GetString("GameSparksUserId").value_or(""); };
    std::string remembered;
    // One complete run of the game on the same client folder. It returns the user id it ended with
    // and leaves the server it remembered at its start in the variable above, which the next call
    // overwrites.
    const auto start = [&](GameHostOptions options, bool signedIn) {
        options.DataFolder = folder.Path();
        // The capture comes before the host so that errors logged while the host is being built
        // count too.
        const Testing::LogCapture log;
        GameHost host(options);
        remembered = host.RememberedServer();
        if (signedIn) {
            EXPECT_TRUE(host.RunUntil([&] { return host.GetGame().GameState.IsInState<MainMenuState>(); }, 10));
        } else {
            // An account of the wrong backend would show here as an id that is already set, before
            // anyone has signed in.
            EXPECT_EQ(userId(), "") << "a new player";
            SignIn(host);
        }
        EXPECT_THAT(log.Errors, IsEmpty());
        // The id is read before the host is destroyed, since the return value is made before the
        // locals go.
        return userId();
    };

    // The order of these starts is the test, as each depends on what the last one stored: server,
    // no options, offline, no options, server, offline.
    const std::string onServer = start({.BackendUrl = server.Url()}, false);
    EXPECT_EQ(remembered, "");
    // No options means the backend of the last start, here the server.
    EXPECT_EQ(start({}, true), onServer);
    EXPECT_EQ(remembered, server.Url()) << "for the game to say where it plays";
    const std::string offline = start({.Offline = true}, false);
    EXPECT_NE(offline, onServer);
    EXPECT_EQ(start({}, true), offline) << "--offline forgets the server";
    EXPECT_EQ(remembered, "");
    // The trailing slash does not make it another server: the account made under the plain address
    // is found again.
    EXPECT_EQ(start({.BackendUrl = server.Url() + "/"}, true), onServer);
    // The offline account has also outlasted a start on the server in between.
    EXPECT_EQ(start({.Offline = true}, true), offline);

    // A folder used with a server before the game told its backends apart signs in there as before.
    Engine::Settings(folder / "settings.json", "GameSparksDeviceId").DeleteKey("Server");
    // Expecting a sign-in by itself shows that settings with a device id but no server are taken
    // as belonging to the server named now.
    start({.BackendUrl = server.Url()}, true);
}

// A file of no certificates would trust nothing, and every server would seem lost; a pipe would hold the start up.
TEST(StartUpTest, ACaFileWithoutACertificateIsRefusedAtTheCommandLine) {
    const Testing::TempFolder folder;
    Testing::MakeCertificate(folder.Path());
    // An assertion, because without the pipe the loop below would test a missing file instead.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Parses a fresh command line each time. The options are bound to the parser by reference, so
    // they are read only after the parse.
    const auto parse = [](const std::filesystem::path& file) {
        CLI::App app;
        GameHostOptions options;
        AddBackendOptions(app, options);
        // Last word first, as CLI11 takes them.
        app.parse(std::vector<std::string>{file.string(), "--ca-file", "https://club.example.org", "--backend"});
        return options.TrustedCertificates;
    };
    EXPECT_EQ(parse(folder / "cert.pem"), folder / "cert.pem");
    // A private key is PEM as well, so the check has to look for a certificate and not just for
    // the PEM form.
    for (const char* wrong : {"key.pem", "pipe"}) {
        EXPECT_THAT([&] { parse(folder / wrong); },
                    ThrowsMessage<CLI::ValidationError>(HasSubstr(wrong + std::string(" holds no PEM certificate."))));
    }
}

TEST(StartUpTest, AFolderThatCannotBeWrittenIsRefusedInOneSentence) {
    // /dev/null is no directory, so nothing can be created below it, not even by root, whom plain
    // folder permissions would not stop.
    EXPECT_THAT([] { GameHost host({.DataFolder = "/dev/null/vexel"}); },
                ThrowsMessage<std::runtime_error>("Cannot write to the data folder /dev/null/vexel."));
}

TEST(StartUpTest, DamagedEndlessOrDevicelessSettingsKeepTheAccount) {
    const Testing::TempFolder folder;
    // Each call is a full start and end of the game. The id is returned by value, so it outlives
    // the host it came from.
    const auto signIn = [&] {
        GameHost host({.DataFolder = folder.Path()});
        SignIn(host);
        return host.GetGame().Player.accountDetails->userId;
    };
    const std::string account = signIn();
    const std::string settings = Engine::ReadFile(folder / "settings.json");
    // In order: an empty file, the first half, all but the last two characters, valid JSON with no
    // device id, and a device id of the wrong type. The last two parse, so parsing alone cannot
    // tell good settings from bad.
    const std::vector<std::string> damaged = {"", settings.substr(0, settings.size() / 2),
                                              settings.substr(0, settings.size() - 2), "{}",
                                              R"({"GameSparksDeviceId": 42})"};
    for (const std::string& text : damaged) {
        Engine::WriteFileAtomically(folder / "settings.json", text);
        const Testing::LogCapture log;
        // Every round needs the copy to be good still, so a start must not let the damaged text
        // replace it.
        EXPECT_EQ(signIn(), account);
        EXPECT_THAT(log.Warnings, testing::Contains(HasSubstr("last good copy took their place")));
    }
    // Reading these to their end would never finish, so loading has to give up at some size.
    for (const char* endless : {"/dev/zero", "/dev/urandom"}) {
        // The name must be free before a link can be made. This removes the link itself and not
        // the device behind it.
        std::filesystem::remove(folder / "settings.json");
        std::filesystem::create_symlink(endless, folder / "settings.json");
        const Testing::LogCapture log;
        EXPECT_EQ(signIn(), account);
        EXPECT_THAT(log.Warnings, testing::Contains(HasSubstr("last good copy took their place")));
    }
}

TEST(StartUpTest, ASecondCopyOnTheDataFolderStopsBeforeWritingAnything) {
    const Testing::TempFolder folder;
    // Stays alive to the end of the test, and so keeps hold of the folder.
    const GameHost first({.DataFolder = folder.Path()});
    // Maps each file name to its contents, so the comparison finds added, removed and changed
    // files whatever order the folder lists them in.
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            files[entry.path().filename()] = Engine::ReadFile(entry.path());
        return files;
    };
    const auto before = snapshot();
    EXPECT_THAT([&] { GameHost second({.DataFolder = folder.Path()}); },
                ThrowsMessage<std::runtime_error>("Another copy of the game is using the data folder " +
                                                  folder.Path().string() + "."));
    EXPECT_EQ(snapshot(), before);
}

TEST(StartUpTest, AnEmptyUnreadableOrEndlessStoreKeyKeepsTheStoreClosedAndTheGameGoing) {
    for (const std::string key : {"empty", "folder", "endless"}) {
        const Testing::TempFolder folder;
        if (key == "folder") {
            std::filesystem::create_directory(folder / "store.key");
        } else if (key == "endless") {
            std::filesystem::create_symlink("/dev/zero", folder / "store.key");
        } else {
            // A lone line break counts as an empty key.
            Engine::WriteFileAtomically(folder / "store.key", "\n");
        }
        const Testing::LogCapture log;
        GameHost host({.DataFolder = folder.Path()});
        SignIn(host);
        // The condition never holds, so this simply runs the game for the whole time given.
        host.RunUntil([] { return false; }, 1);
        EXPECT_THAT(log.Warnings, testing::Contains(HasSubstr("The practice store stays closed.")));
        EXPECT_THAT(log.Warnings, testing::Contains(HasSubstr("Store receipts will be refused.")));
        EXPECT_FALSE(OnlineServices::Current().Store().IsInitialized());
    }
}

TEST(StartUpTest, ASecondManagerRemovesItself) {
    GameHost host;
    const Game* game = &host.GetGame();
    const Testing::LogCapture log;
    Engine::GameObject::Create("Another").AddComponent<GameManager>();
    // The second manager is gone only after the game has run a little, hence these frames before
    // the count.
    host.RunUntil([] { return false; }, 0.1f);
    EXPECT_THAT(log.Errors, ElementsAre("GameManager already exists in the scene!"));
    EXPECT_EQ(Engine::Scene::Current().FindAll<GameManager>().size(), 1U);
    // The same address shows that it was the newcomer that went, and that the running game was not
    // rebuilt.
    EXPECT_EQ(&host.GetGame(), game);
}

TEST(StartUpTest, TracksThatNoRaceCouldRunOnAreRefusedByName) {
    const GameHost host;
    const auto findTracks = [] { GameManager::Instance()->FindTracks(); };
    GameConfiguration& configuration = *GameConfiguration::Instance();
    // A reference to the live track, so each change below is seen by the next search.
    TrackComponent& track = *TrackDataManager::GetTrackComponent("TRACK_FREEWAYFEVER");

    // The only car has weight 0, which leaves nothing to choose from.
    track.VehicleSelectionWeightInfos = {{configuration.CarConfigSOs()[0], 0}};
    EXPECT_THAT(findTracks,
                ThrowsMessage<std::out_of_range>(HasSubstr("\"TRACK_FREEWAYFEVER\" track: AI Car Selection weight")));
    // The weights are emptied first, or their error would hide the one about the number of
    // players.
    track.VehicleSelectionWeightInfos = {};
    track.MaxPlayers = 5;
    EXPECT_THAT(findTracks, ThrowsMessage<std::out_of_range>(HasSubstr("MaxPlayers")));
    // A bare object without a track component, named in the message by its object name.
    configuration.tracks = {&Engine::GameObject::Create("Roadless")};
    EXPECT_THAT(findTracks, ThrowsMessage<std::invalid_argument>(HasSubstr("\"Roadless\"")));
}

TEST(StartUpTest, AudioOptionsAreKeptAndReachTheMixer) {
    const Testing::TempFolder folder;
    {
        const GameHost host({.DataFolder = folder.Path()});
        GameConfiguration& options = *GameConfiguration::Instance();
        options.SetMusicVolume(-6);
        options.SetMusicEnabled(false);
        // Switched off, the music sits at -80 in the mixer, while the chosen -6 is kept apart from
        // it.
        EXPECT_EQ(options.Mixer->GetFloat("MusicVolume"), -80);
        // Written past the setters, as an edited settings file would be, so the limit has to be
        // applied on reading.
        Engine::Settings::Shared().SetFloat("EffectsVolume", 35);
    }
    const GameHost host({.DataFolder = folder.Path()});
    GameConfiguration& options = *GameConfiguration::Instance();
    // The stored 35 is cut to 20.
    EXPECT_EQ(options.Mixer->GetFloat("EffectsVolume"), 20);
    options.SetMusicEnabled(true);
    // The volume chosen before the music was switched off has survived both that and the restart.
    EXPECT_EQ(options.Mixer->GetFloat("MusicVolume"), -6);
}

TEST(HeadlessRaceTest, TheRealGameRacesRepeatablyAndReplaysItsOwnGhost) {
    // A new host for each race, so that nothing but the seed and the request can influence the
    // result.
    const auto race = [](std::uint64_t seed, const RaceRequest& request) {
        GameHost host({.Seed = seed});
        return RunRace(host, request);
    };
    const RaceReport first = race(1, {.TrackID = "TRACK_JURASSICTRACK"});
    EXPECT_TRUE(first.Finished);
    EXPECT_EQ(first.ErrorsLogged, 0);
    EXPECT_GT(first.Racers[0].StuntPoints, 0);
    EXPECT_GT(first.Racers[0].ItemsUsed, 0);
    // A differing hash for another seed gives the equal hash below its worth: the hash does depend
    // on the race.
    EXPECT_NE(race(2, {.TrackID = "TRACK_JURASSICTRACK"}).StateHash, first.StateHash);
    EXPECT_EQ(race(1, {.TrackID = "TRACK_JURASSICTRACK"}).StateHash, first.StateHash);

    // The recorded race joins as the second racer, under another seed, and must still finish
    // within 500 ms of the original time.
    const RacerReport ghost = race(3, {.TrackID = "TRACK_JURASSICTRACK", .Ghost = first.Record}).Racers.at(1);
    EXPECT_TRUE(ghost.Ghost);
    EXPECT_NEAR(ghost.TimeMS, first.Racers[0].TimeMS, 500);
}

}  // namespace
}  // namespace Brimvale
