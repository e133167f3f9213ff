/*
 * Checks what the backend keeps in its database file across restarts, damage and use by two
 * backends at once, and that mistakes in the configuration files are reported by place. The
 * storage tests close the fixture's backend before they read or replace its file, then open it
 * again with Restart or emplace. The configuration test needs no backend: it writes a set of files
 * with one wrong value and loads it.
 */
#include <thread>

#include "engine/base/files.h"
#include "support/test_world.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using StorageTest = BackendTest;

TEST_F(StorageTest, KeepsPlayersAndSessionsButNoCredentials) {
    ann.Race("FREE");
    const Json before = ann.Ask("ACCOUNTDETAILS");
    // Closes the database before its file is read, so that nothing is still waiting in SQLite's
    // write-ahead log.
    backend.reset();
    const std::string bytes = Engine::ReadFile(folder / "backend.db");
    EXPECT_EQ(bytes.find("the-secret-device"), std::string::npos);
    EXPECT_EQ(bytes.find(ann.Session), std::string::npos);
    Restart();
    // Ann asks with the session from before the restart, without signing in again. The backend
    // must recognise it although the test has just shown that the file doesn't contain it as plain
    // text.
    EXPECT_EQ(ann.Ask("ACCOUNTDETAILS"), before);
}

TEST_F(StorageTest, ReportsAnUnusableDatabaseAndLeavesItUntouched) {
    backend.reset();
    const std::string sound = Engine::ReadFile(folder / "backend.db");
    // Works on a copy and replaces as many bytes as it is given, so the length stays the same and
    // each case damages just one place.
    const auto overwritten = [&](size_t offset, const std::string& bytes) {
        return std::string(sound).replace(offset, bytes.size(), bytes);
    };
    // SQLite's header holds the user version as a big-endian number in bytes 60 to 63, so changing
    // the last byte to 4 makes it version 4.
    constexpr size_t kUserVersionLowByte = 63;
    constexpr size_t kApplicationId = 68;
    constexpr size_t kSecondPage = 4096;
    const std::pair<std::string, const char*> cases[] = {
        {overwritten(kUserVersionLowByte, "\x04"), "newer version"},
        {overwritten(kApplicationId, "ELSE"), "another program"},
        {overwritten(kSecondPage, std::string(64, '\x7f')), "Cannot use the database"},
        {sound.substr(0, sound.size() / 2), "Cannot use the database"},
        {std::string(5000, 'x'), "not a database"}};
    for (const auto& [bytes, message] : cases) {
        Engine::WriteFileAtomically(folder / "backend.db", bytes);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        // Compared inside EXPECT_TRUE so that a failure prints the case's message and not two
        // whole databases.
        EXPECT_TRUE(Engine::ReadFile(folder / "backend.db") == bytes) << message;
    }
}

// Both threads open a backend of their own on a file that doesn't exist yet and buy as the same
// player, so creation and purchases compete. A fresh account's 100 CASH pays for exactly ten goods
// at 10 each. If one purchase overwrote another, CASH would be left over or fewer than 10 goods
// would be there.
TEST_F(StorageTest, TwoGamesOnOneNewFolderLoseNoUpdate) {
    const TempFolder shared;
    const auto buyFive = [&] {
        Server::Backend own(Server::Configuration::Load(folder.Path()), shared / "backend.db", clock,
                            Engine::Random(1));
        // Requests go straight to this thread's backend, without a server between.
        const RawClient player([&](const std::string& request) { return own.Answer(request); }, "Ann");
        for (int i = 0; i < 5; ++i)
            player.Do("BUYVIRTUALGOOD", {{"shortCode", "LOCKED"}, {"quantity", 1}, {"currencyShortCode", "CASH"}});
    };
    std::thread other(buyFive);
    buyFive();
    other.join();

    backend.emplace(Server::Configuration::Load(folder.Path()), shared / "backend.db", clock, Engine::Random(1));
    ann = SignIn("Ann");
    EXPECT_EQ(std::tuple(ann.Has("CASH"), ann.Has("LOCKED")), std::tuple(0, 10));
    EXPECT_EQ(ann.Do("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA")["topPlayerRankingInfos"].size(), 3U);
    // The backend belongs to the fixture and would outlive the local folder, so it is closed while
    // its file still exists.
    backend.reset();
}

TEST(Configuration, NamesTheFileAndFieldOfAMistake) {
    const std::tuple<const char*, const char*, Json, const char*> cases[] = {
        {"tracks.json", "/tracks/1/cost", 1, "tracks.json: tracks[1].cost is not a known key."},
        {"tracks.json", "/tracks/1/costGoods/ENERGY", -4, "tracks[1].costGoods.ENERGY must be a whole number from 1"},
        {"tracks.json", "/tracks/0/rewardGoods/0/CASJ", 1, "CASJ is neither a currency nor in the catalogue"},
        {"tracks.json", "/tracks/3/thresholds/1", 400, "thresholds must descend"},
        {"tracks.json", "/tracks/2/subTracks/0", "DUEL", "subTracks must name listed tracks"},
        {"tracks.json", "/tracks/1/ShortCode", "FREE", "must be unique"},
        {"cards.json", "/tasks/0/Condition/Op", "ge", "cards.json: tasks[0].Condition.Op must be"},
        {"cards.json", "/tasks/0/Condition/Field", "Wins", "Field names no field"},
        {"cards.json", "/tasks/1/Filter/Value", 3, "Value must be a text"},
        {"chests.json", "/chests/0/loot", Json::array(), "needs a draw that is certain"},
        {"catalogue.json", "/goods/1/currencyCosts/GEMS", 1, "takes one currency"},
        {"constants.json", "/levelUpCost4/0", 2, "the first being 1"}};
    const TempFolder folder;
    for (const auto& [file, place, value, message] : cases) {
        // A new set for each case, so that a message can only come from the one value changed
        // below.
        auto files = TestConfigurationFiles();
        // Indexing by a JSON pointer adds a key that is absent and overwrites one that is present.
        // That is how the first case gets its unknown key, while most others spoil an existing
        // value.
        files[file][Json::json_pointer(place)] = value;
        WriteConfiguration(folder.Path(), files);
        EXPECT_THAT([&] { Server::Configuration::Load(folder.Path()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Testing
