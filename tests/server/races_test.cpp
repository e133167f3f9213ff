#include <SQLiteCpp/SQLiteCpp.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/crypto.h"
#include "support/test_world.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class RacesTest : public BackendTest {
protected:
    std::string Start(const std::string& track, const std::string& car = "CAR_A") {
        return ann.Try("STARTBATTLE", RawClient::StartData(track, car));
    }
    Json Progress(const std::string& track) { return ann.Do("LISTTRACKS")["trackProgress"][track]; }

    static Json GhostData(const std::string& track, int timeMs, const std::vector<uint8_t>& bytes) {
        return {{"GHOST", Engine::EncodeBase64(bytes)},
                {"ShortCode", track},
                {"SubTrackShortCode", "NONE"},
                {"CAR", "CAR_A"},
                {"CARLEVEL", 1},
                {"TIMEMS", timeMs}};
    }
    static Json GhostData(const std::string& track, int timeMs) {
        return GhostData(track, timeMs, GhostRecord(timeMs));
    }
    static void LeaveGhost(const RawClient& player, int timeMs) {
        player.Race("FREE", {{"TIMEMS", timeMs}});
        player.Do("BATTLEGHOSTRESULT", GhostData("FREE", timeMs));
    }
    std::vector<std::string> GhostsOffered() {
        std::vector<std::string> ghosts;
        const Json start = ann.Do("STARTBATTLE", RawClient::StartData("FREE"));
        for (const Json& ghost : start["ghosts"])
            ghosts.push_back(ghost["displayName"].get<std::string>() + ghost["timeMS"].dump());
        return ghosts;
    }
};

TEST_F(RacesTest, ChargesItsOwnPriceOnceForEachRace) {
    EXPECT_EQ(Start("PAID"), "");
    EXPECT_EQ(Start("PAID"), "");
    EXPECT_EQ(ann.Has("ENERGY"), 6);
    EXPECT_EQ(Progress("PAID")["totalStartedCount"], 1);
    EXPECT_EQ(ann.Account()["vehicleUseCounts"]["CAR_A"], 1);

    EXPECT_EQ(Start("FREE"), "");
    EXPECT_EQ(Start("PAID"), "");
    EXPECT_EQ(Start("FREE"), "");
    EXPECT_EQ(Start("PAID"), "INSUFFICIENT_FUNDS");
    EXPECT_EQ(ann.Has("ENERGY"), 2);
    EXPECT_EQ(Start("FREE", "CAR_B"), "CAR_LOCKED");
    EXPECT_EQ(Start("FREE", "CAR_X"), "UNKNOWN_CAR");
    EXPECT_EQ(Start("NOWHERE"), "UNKNOWN_TRACK");
}

TEST_F(RacesTest, PaysOnlyForAnOpenRaceThatWasCompleted) {
    EXPECT_TRUE(ann.Do("BATTLERESULT", RawClient::ResultData("FREE"))["rewardGoods"].empty());
    EXPECT_TRUE(ann.Race("FREE", {{"COMPLETED_RACE", 0}, {"TIMEMS", 0}})["rewardGoods"].empty());
    EXPECT_TRUE(ann.Do("BATTLERESULT", RawClient::ResultData("FREE"))["rewardGoods"].empty()) << "the quit closed it";
    EXPECT_TRUE(ann.Race("FREE", {{"PLACEMENT", -1}})["rewardGoods"].empty());
    EXPECT_EQ(ann.Has("CASH"), 100);

    const Json first = ann.Race("FREE", {{"STUNTPOINTS", 40}});
    EXPECT_EQ(ann.Do("BATTLERESULT", RawClient::ResultData("FREE", {{"STUNTPOINTS", 40}})), first);
    ann.Race("FREE", {{"PLACEMENT", 1}, {"TIMEMS", 70000}});
    EXPECT_EQ(ann.Has("CASH"), 170);
    EXPECT_EQ(ann.Account()["stuntPoints"], 40);
    EXPECT_EQ(ann.Account()["rewardChests"].size(), 1U);
    EXPECT_EQ(Progress("FREE")["bestTimeMS"], RawClient::kRaceMs);
}

// With a top speed of 100 mph and twice that as headroom, no car covers more than 89.4 m in a second: FREE's two laps
// of 500 m take at least 11.2 s. JUMP's ramp starts 400 m along the road, and a car leaving its lip at that speed flies
// about 200 m; TOKENS has two tokens at 100 m and two at 200 m; FAR scores only its first ten seconds; and the best
// driving earns 10 stunt points a second. No result comes before the countdown and the shortest run are over: FREE's
// road takes 17 s at the fastest pace from the start, and JUMP's 15.3 s, while a reset ends FAR and TOKENS at once.
// Each case is raced after that many seconds of race time have passed, with the two seconds of tolerance on top.
TEST_F(RacesTest, RefusesResultsThatNoCarCouldHaveDriven) {
    const std::tuple<const char*, double, Json> forged[] = {
        {"FREE", 20, {{"TIMEMS", 30000}}},                                        // Longer than the race has run.
        {"FREE", 20, {{"TIMEMS", 1}}},                                            // Faster than any car.
        {"FREE", 20, {{"TIMEMS", 16500}}},                                        // 1 km at 58.7 m/s is 17 s.
        {"FREE", 20, {{"TIMEMS", 0}, {"PLACEMENT", -1}}},                         // No place, and no time either.
        {"FREE", 30, {{"PLACEMENT", 4}}},                                         // Outside a field of four.
        {"FREE", 20, {{"TIMEMS", 20000}, {"STUNTPOINTS", 500}}},                  // Twice the best driving is 440.
        {"FREE", 30, {{"STUNTPOINTS", INT64_MAX}}},                               //
        {"FREE", 0.5, {{"TIMEMS", 0}, {"PLACEMENT", -1}, {"STUNTPOINTS", 300}}},  //
        {"FREE", 600, {{"TIMEMS", 20000}, {"STUNTPOINTS", 500}}},                 // Late, for a race of 20 s.
        {"FAR", 600, {{"TIMEMS", 0}, {"STUNTPOINTS", 300}}},                      // Beyond FAR's ten seconds.
        {"FREE", 600, {{"TIMEMS", 30000}, {"ROAD_DISTANCE", 1'100'000}}},         // Its two laps have 1 km.
        {"FAR", 10, {{"ROAD_DISTANCE", 750'000}, {"TIMEMS", 0}}},                 // 750 m in 12 s.
        {"FAR", 600, {{"ROAD_DISTANCE", 750'000}, {"TIMEMS", 0}}},                // However long the wait.
        {"JUMP", 10, {{"AIR_DISTANCE", 1'100'000}, {"TIMEMS", 0}}},               //
        {"JUMP", 3, {{"AIR_DISTANCE", 140'000}, {"TIMEMS", 0}}},                  // Before any car could land it.
        {"JUMP", 600, {{"AIR_DISTANCE", 190'000}, {"TIMEMS", 0}}},                // Further than a car flies.
        {"TOKENS", 0.5, {{"TOKEN_COUNT", 3}, {"TIMEMS", 0}}},                     // Only two lie within 172 m.
        {"TOKENS", 30, {{"TOKEN_COUNT", 41}}},                                    // Only 40 lie on the road.
        {"PAID", 30, {{"TOKEN_COUNT", 1}}},                                       // None lie on this one.
        {"FREE", 600, {{"AIR_DISTANCE", 52'000}}},  // Its flat road has no jump: a hop carries a car 51 m at most.
        // Every figure as a run that never began would have it, before the countdown or the shortest run is over.
        {"TOKENS", -4.996, {{"TOKEN_COUNT", 0}, {"TIMEMS", 0}, {"STUNTPOINTS", 0}}},
        {"FAR", -2.1, {{"TIMEMS", 0}}},
        {"JUMP", 13, {{"TIMEMS", 0}}},  // Its 900 m of road take 15.3 s.
        {"FREE", 14.9, {{"TIMEMS", 17500}, {"PLACEMENT", 3}}}};
    // A refused result leaves its race open, timed from its start, so each case has a player of its own.
    int players = 0;
    const auto racedBy = [&](const char* track, double seconds) {
        RawClient player = SignIn("Player" + std::to_string(++players));
        player.Do("STARTBATTLE", RawClient::StartData(track));
        clock.Advance(RawClient::kCountdownMs / 1000.0 + seconds);
        return player;
    };
    for (const auto& [track, seconds, changes] : forged) {
        const RawClient forger = racedBy(track, seconds);
        EXPECT_EQ(forger.Try("BATTLERESULT", RawClient::ResultData(track, changes)), "IMPOSSIBLE_RESULT") << changes;
        EXPECT_EQ(forger.Has("CASH"), 100) << "nothing is paid";
        EXPECT_EQ(forger.Account()["stuntPoints"], 0);
        EXPECT_EQ(forger.Do("LISTTRACKS")["trackProgress"][track]["completedCount"], 0);
    }

    const std::tuple<const char*, double, Json> honest[] = {
        {"FREE", 20, {{"TIMEMS", 20000}, {"STUNTPOINTS", 400}}},
        {"FREE", 20, {{"TIMEMS", 17500}, {"PLACEMENT", 3}}},
        {"FREE", 20, {{"TIMEMS", 20000}, {"PLACEMENT", -1}}},
        {"FREE", 600, {{"TIMEMS", 30000}, {"ROAD_DISTANCE", 1'010'000}}},
        {"FAR", 10, {{"ROAD_DISTANCE", 700'000}, {"TIMEMS", 0}}},
        {"FAR", 600, {{"ROAD_DISTANCE", 710'000}, {"TIMEMS", 0}}},
        {"FAR", 600, {{"TIMEMS", 0}, {"STUNTPOINTS", 240}}},
        {"JUMP", 14, {{"AIR_DISTANCE", 140'000}, {"TIMEMS", 0}}},
        {"TOKENS", -1.9, {{"TOKEN_COUNT", 0}, {"TIMEMS", 0}}},  // A reset ends it at once.
        {"JUMP", 600, {{"AIR_DISTANCE", 170'000}, {"TIMEMS", 0}}},
        {"TOKENS", 0.5, {{"TOKEN_COUNT", 2}, {"TIMEMS", 0}}},
        {"TOKENS", 30, {{"TOKEN_COUNT", 40}}},
        {"FREE", 600, {{"AIR_DISTANCE", 50'000}}}};
    for (const auto& [track, seconds, changes] : honest) {
        EXPECT_EQ(racedBy(track, seconds).Try("BATTLERESULT", RawClient::ResultData(track, changes)), "") << changes;
    }
}

// The attacks as they were measured on the shipped tracks, where each once paid at once, and what the tracks' own
// bounds still let through a moment later.
TEST_F(RacesTest, TheShippedChallengesAndCardsPayOnlyForWhatTheRoadAllows) {
    backend.emplace(Server::Configuration::Load(Server::Configuration::DefaultFolder()), folder / "shipped.db", clock,
                    Engine::Random(1));
    const RawClient cheat = SignIn("Cheat");
    const auto claim = [&](const char* track, double seconds, const Json& changes) {
        cheat.Do("STARTBATTLE", RawClient::StartData(track, "CAR_RAZORBACK"));
        clock.Advance(seconds);
        return cheat.Try("BATTLERESULT", RawClient::ResultData(track, changes));
    };
    const Json challenge = {{"PLACEMENT", -1}, {"TIMEMS", 0}};
    const auto with = [](Json result, const Json& changes) {
        result.update(changes);
        return result;
    };
    EXPECT_EQ(claim("TRACK_CANYONLEAP", 0.1, with(challenge, {{"AIR_DISTANCE", 135'000}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_COINCOAST", 0.1, with(challenge, {{"TOKEN_COUNT", 80}})), "IMPOSSIBLE_RESULT");
    // A run that never began: every figure 0, 0.004 s after the start.
    EXPECT_EQ(claim("TRACK_COINCOAST", 0.004, challenge), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_MINUTEDASH", 0.004, challenge), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_FREEWAYFEVER", 0.004, {{"PLACEMENT", 0}, {"TIMEMS", 0}}), "IMPOSSIBLE_RESULT");
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(claim("TRACK_FREEWAYFEVER", 0.5, with(challenge, {{"STUNTPOINTS", 20'000}})), "IMPOSSIBLE_RESULT");
    }
    EXPECT_EQ(cheat.Has("CASH"), 250);
    EXPECT_EQ(cheat.Account()["stuntPoints"], 0);
    const Json task = {{"REWARDCARD", "CARD_STUNTS"}, {"TASKINDEX", 0}, {"ACTION", 1}};
    EXPECT_FALSE(cheat.Do("REWARDCARDTASKCOMPLETED", task)["TaskCompleted"]);

    // A refused claim leaves its race open, so the next one counts from the same start. In about 7 s of race, 10 s
    // after the start was answered, no car comes further than 808 m along the road, past 20 tokens; Canyon Leap's
    // 135 m lands beyond its ramp after 9.4 s, but no run of its 1,391 m of road ends before 15.6 s. However long the
    // wait, a flight from its ramp carries no car beyond 411 m of road, Minute Dash scores no more than 6.9 km in its
    // minute, and Salt Flats no more than its 4.1 km.
    EXPECT_EQ(claim("TRACK_COINCOAST", 10, with(challenge, {{"TOKEN_COUNT", 21}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_COINCOAST", 0, with(challenge, {{"TOKEN_COUNT", 19}})), "");
    EXPECT_EQ(claim("TRACK_CANYONLEAP", 15.5, with(challenge, {{"AIR_DISTANCE", 135'000}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_CANYONLEAP", 0.2, with(challenge, {{"AIR_DISTANCE", 135'000}})), "");
    EXPECT_EQ(claim("TRACK_CANYONLEAP", 600, with(challenge, {{"AIR_DISTANCE", 420'000}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_CANYONLEAP", 0, with(challenge, {{"AIR_DISTANCE", 400'000}})), "");
    EXPECT_EQ(claim("TRACK_MINUTEDASH", 3600, with(challenge, {{"ROAD_DISTANCE", 6'900'000}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_MINUTEDASH", 0, with(challenge, {{"ROAD_DISTANCE", 6'800'000}})), "");
    EXPECT_EQ(claim("TRACK_SALTFLATS", 600, with(challenge, {{"ROAD_DISTANCE", 4'200'000}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_SALTFLATS", 0, with(challenge, {{"ROAD_DISTANCE", 4'100'000}})), "");
    // Freeway Fever has no ramp: from its steepest rise of 4.9°, and 7.9 m down to its lowest point with 5 m for a
    // hop, no car flies further than 193 m of its road.
    const Json race = {{"PLACEMENT", 1}, {"TIMEMS", 80'000}};
    EXPECT_EQ(claim("TRACK_FREEWAYFEVER", 600, with(race, {{"AIR_DISTANCE", 1'000'000}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_FREEWAYFEVER", 0, with(race, {{"AIR_DISTANCE", 200'000}})), "IMPOSSIBLE_RESULT");
    EXPECT_EQ(claim("TRACK_FREEWAYFEVER", 0, with(race, {{"AIR_DISTANCE", 190'000}})), "");
}

TEST_F(RacesTest, ARaceIsTimedFromItsFirstStartOrFromAClockThatWasSetBack) {
    Start("FREE");
    clock.Advance(20);
    Start("FREE");
    clock.Advance(20);
    EXPECT_EQ(ann.Try("BATTLERESULT", RawClient::ResultData("FREE", {{"TIMEMS", 30000}})), "");

    Start("FREE");
    clock.SetUtcMs(clock.UtcMs() - 3'600'000);
    Start("FREE");
    clock.Advance(40);
    EXPECT_EQ(ann.Try("BATTLERESULT", RawClient::ResultData("FREE", {{"TIMEMS", 30000}})), "");
}

// The measured attack: start and claim first place, over and over, as fast as the backend answers.
TEST_F(RacesTest, AFloodOfForgedWinsPaysNothing) {
    for (int race = 0; race < 300; ++race) {
        Start("FREE");
        clock.Advance(0.007);
        ann.Try("BATTLERESULT", RawClient::ResultData("FREE", {{"TIMEMS", 1}, {"STUNTPOINTS", INT32_MAX}}));
    }
    const Json account = ann.Account();
    EXPECT_EQ(ann.Has("CASH"), 100);
    EXPECT_EQ(account["stuntPoints"], 0);
    EXPECT_TRUE(account["rewardChests"].empty());
    EXPECT_EQ(Progress("FREE")["bestTimeMS"], 0);
    EXPECT_EQ(ann.Do("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA")["playerRankingInfo"]["rank"], 4) << "still unranked";
}

TEST_F(RacesTest, ChallengesPayForTheFirstThresholdMet) {
    const std::tuple<const char*, const char*, int, int> cases[] = {
        {"JUMP", "AIR_DISTANCE", 150000, 3}, {"JUMP", "AIR_DISTANCE", 149999, 2}, {"JUMP", "ROAD_DISTANCE", 900000, 0},
        {"FAR", "ROAD_DISTANCE", 200000, 2}, {"FAR", "ROAD_DISTANCE", -1, 0},     {"TOKENS", "TOKEN_COUNT", 30, 3},
        {"TOKENS", "TOKEN_COUNT", 19, 1}};
    for (const auto& [track, key, score, cash] : cases) {
        const Json answer = ann.Race(track, {{key, score}});
        EXPECT_EQ(answer["rewardGoods"].value("CASH", 0), cash) << track << " " << score;
        EXPECT_EQ(answer["currentRank"], -1);
    }
    EXPECT_EQ(Progress("JUMP")["bestAirDistance"], 150000);
    EXPECT_EQ(Progress("TOKENS")["bestTokens"], 30);
}

TEST_F(RacesTest, RotationsAndAttemptsHaveTenSecondsOfGrace) {
    for (const auto& [wait, refusal] :
         {std::pair(609, ""), std::pair(1, "TRACK_CLOSED"), std::pair(2979, "TRACK_CLOSED"), std::pair(1, "")}) {
        clock.Advance(wait);
        Start("FREE");
        EXPECT_EQ(Start("HOURLY"), refusal) << clock.SteadySeconds();
    }
    ann.Race("TWICE");
    ann.Race("TWICE");
    clock.Advance(990 - (RawClient::kCountdownMs + RawClient::kRaceMs) / 1000.0);  // From the first completion.
    EXPECT_EQ(Start("TWICE"), "NO_ATTEMPTS");
    clock.Advance(1);
    ann.Race("TWICE");
    EXPECT_EQ(Progress("TWICE")["completedCount"], 1);
    EXPECT_EQ(Progress("TWICE")["firstCompletionTime"], clock.UtcMs());
}

TEST_F(RacesTest, ABonusWindowLiftsTheLockAndPaysOnce) {
    EXPECT_EQ(Start("LOCKED"), "TRACK_LOCKED");
    clock.Advance(150);
    EXPECT_TRUE(ann.Race("LOCKED", {{"PLACEMENT", 1}})["bonusRewardGoods"].empty()) << "no step was paid";
    EXPECT_EQ(ann.Race("LOCKED")["bonusRewardGoods"]["GEMS"], 5);
    EXPECT_EQ(Start("LOCKED"), "TRACK_LOCKED");

    clock.Advance(1100 - 2 * (RawClient::kCountdownMs + RawClient::kRaceMs) / 1000.0);
    EXPECT_EQ(Start("LOCKED"), "");
    clock.Advance(300);
    ann.Do("BATTLERESULT", RawClient::ResultData("LOCKED"));
    EXPECT_EQ(ann.Has("GEMS"), 20) << "the window counts at the start";
}

TEST_F(RacesTest, RanksByScoreAndThenByAge) {
    const auto board = [&] { return ann.Do("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA"); };
    EXPECT_EQ(board()["playerRankingInfo"]["rank"], 4);
    const auto ranks = [](const Json& a) {
        return std::vector<int>{a["previousRank"], a["previousRankPercentage"], a["currentRank"],
                                a["currentRankPercentage"]};
    };
    EXPECT_THAT(ranks(ann.Race("FREE")), ElementsAre(-1, -1, 3, 75));
    EXPECT_THAT(ranks(ann.Race("FREE", {{"PLACEMENT", 1}})), ElementsAre(3, 75, 2, 50));
    EXPECT_THAT(ranks(ann.Race("FREE")), ElementsAre(2, 50, 1, 25));
    EXPECT_EQ(board()["topPlayerRankingInfos"][0].dump(),
              R"({"rank":1,"userName":"Ann","playerScore":80,"placementTotals":{"0":2,"1":1,"2":0,"3":0}})");

    const RawClient bob = SignIn("Bob");
    EXPECT_THAT(ranks(bob.Race("FREE")), ElementsAre(-1, -1, 4, 80));
    ann.Do("DELETEPLAYER");
    EXPECT_THAT(ranks(bob.Race("FREE")), ElementsAre(3, 75, 2, 50));
}

TEST_F(RacesTest, OffersTheFastestGhostOfOthersThenSeedsThenOnesOwn) {
    std::filesystem::create_directory(folder / "ghosts");
    const Json seed = {{"displayName", "Seed"},
                       {"carShortCode", "CAR_A"},
                       {"carLevel", 1},
                       {"timeMS", 20009},
                       {"ghost", Engine::EncodeBase64(GhostRecord(20009))}};
    WriteConfiguration(folder / "ghosts", {{"FREE.json", {{"ghosts", Json::array({seed})}}}});
    Restart();
    LeaveGhost(ann, 20005);
    const RawClient bob = SignIn("Bob");
    for (const int timeMs : {20007, 20006, 20008}) LeaveGhost(bob, timeMs);
    EXPECT_THAT(GhostsOffered(), ElementsAre("Bob20006", "Seed20009", "Ann20005"));
    LeaveGhost(SignIn("Cy"), 20004);
    EXPECT_THAT(GhostsOffered(), ElementsAre("Cy20004", "Bob20006", "Seed20009"));
    bob.Do("DELETEPLAYER");
    EXPECT_THAT(GhostsOffered(), ElementsAre("Cy20004", "Seed20009", "Ann20005"));

    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ann.Do("STARTBATTLE", RawClient::StartData("DUEL"))["subTrackShortCode"], "FREE")
            << "the only road with ghosts";
        Start("FREE");
    }
}

// Names that an older build kept with marks in them are shown without, on the leaderboard and with the ghosts.
TEST_F(RacesTest, ANameKeptWithMarksIsShownWithout) {
    const RawClient bob = SignIn("Bob");
    LeaveGhost(bob, 20005);
    SQLite::Database((folder / "backend.db").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE players SET name = '\u2066B\u202Eo\u200Bb\u2069' WHERE name = 'Bob'");
    EXPECT_THAT(GhostsOffered(), ElementsAre("Bob20005"));
    EXPECT_EQ(bob.Do("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA")["playerRankingInfo"]["userName"], "Bob");
    const Json top = ann.Do("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA")["topPlayerRankingInfos"];
    EXPECT_EQ(std::ranges::count(top, Json("Bob"), [](const Json& row) { return row["userName"]; }), 1);
}

TEST_F(RacesTest, RefusesGhostsThatAreMalformedUnplayableOrUnearned) {
    constexpr int kTime = RawClient::kRaceMs;
    ann.Race("FREE");
    auto oldVersion = GhostRecord(kTime);
    oldVersion[0] = 10;
    auto cutShort = GhostRecord(kTime);
    cutShort.pop_back();
    auto notANumber = GhostRecord(kTime);
    std::fill_n(notANumber.begin() + 28 + 11, 4, 0xff);  // The first sample's distance.
    // A tenth of the samples, with a header that says they came ten times slower: the game would play it in a tenth
    // of the time, far ahead of any car.
    auto fastForward = GhostRecord(kTime / 10);
    fastForward[4] = 6;
    for (const Json& data :
         {GhostData("FREE", kTime, oldVersion), GhostData("FREE", kTime, cutShort),
          GhostData("FREE", kTime, notANumber), GhostData("FREE", kTime, fastForward),
          GhostData("FREE", kTime, GhostBytes(2)), GhostData("FREE", kTime, GhostRecord(kTime / 2)),
          GhostData("FREE", kTime, GhostRecord(kTime + 1000)), GhostData("FREE", 1), GhostData("PAID", kTime)}) {
        EXPECT_EQ(ann.Try("BATTLEGHOSTRESULT", data), "BAD_GHOST") << data;
    }
    EXPECT_EQ(ann.Try("BATTLEGHOSTRESULT", GhostData("PAID", 1, {})), "");
    EXPECT_THAT(GhostsOffered(), testing::IsEmpty());

    EXPECT_EQ(ann.Try("BATTLEGHOSTRESULT", GhostData("FREE", kTime, GhostRecord(kTime + 100))), "");
    EXPECT_EQ(SignIn("Bea").Do("STARTBATTLE", RawClient::StartData("FREE"))["ghosts"].size(), 1U);
}

// A challenge's result claims no time, so its road keeps no ghost, nor serves one kept by an older build; and a car
// has levels 1 to 10.
TEST_F(RacesTest, OnlyARaceLeavesAGhostOfACarAtOneOfItsLevels) {
    ann.Race("JUMP");
    EXPECT_EQ(ann.Try("BATTLEGHOSTRESULT", GhostData("JUMP", RawClient::kRaceMs)), "BAD_GHOST");
    for (const int level : {0, 11, 100}) {
        ann.Race("FREE");
        Json ghost = GhostData("FREE", RawClient::kRaceMs);
        ghost["CARLEVEL"] = level;
        EXPECT_EQ(ann.Try("BATTLEGHOSTRESULT", ghost), "BAD_GHOST") << level;
    }
    ann.Race("FREE");
    Json ghost = GhostData("FREE", RawClient::kRaceMs);
    ghost["CARLEVEL"] = 10;
    EXPECT_EQ(ann.Try("BATTLEGHOSTRESULT", ghost), "");

    SQLite::Database((folder / "backend.db").string(), SQLite::OPEN_READWRITE)
        .exec(
            "INSERT INTO ghosts (player, road, version, car, car_level, time_ms, recording) "
            "SELECT player, 'JUMP', version, car, car_level, time_ms, recording FROM ghosts");
    const RawClient bob = SignIn("Bob");
    EXPECT_TRUE(bob.Do("STARTBATTLE", RawClient::StartData("JUMP"))["ghosts"].empty());
    EXPECT_EQ(bob.Do("STARTBATTLE", RawClient::StartData("FREE"))["ghosts"].size(), 1U);
}

// Twenty players' ghosts, and a handful of new accounts that each leave one faster than anyone: a race meets one
// ghost a player, drawn among the ten nearest its own pace, and always the recorded computer driver.
TEST_F(RacesTest, NoHandfulOfAccountsDecidesWhomARoadShows) {
    std::filesystem::create_directory(folder / "ghosts");
    const Json seed = {{"displayName", "Seed"},
                       {"carShortCode", "CAR_A"},
                       {"carLevel", 1},
                       {"timeMS", 29000},
                       {"ghost", Engine::EncodeBase64(GhostRecord(29000))}};
    WriteConfiguration(folder / "ghosts", {{"FREE.json", {{"ghosts", Json::array({seed})}}}});
    Restart();
    for (int player = 0; player < 20; ++player) LeaveGhost(SignIn(fmt::format("P{:02}", player)), 20000 + 100 * player);
    for (const char* forger : {"Xi", "Yu", "Zo"}) LeaveGhost(SignIn(forger), 17500);
    LeaveGhost(ann, 21000);  // Nearest P05 to P15, then P04, P16 and so on.

    std::set<std::string> met;
    for (int race = 0; race < 60; ++race) {
        const std::vector<std::string> offered = GhostsOffered();
        ASSERT_EQ(offered.size(), 3U);
        EXPECT_EQ(offered[2], "Seed29000");
        EXPECT_NE(offered[0].substr(0, 3), offered[1].substr(0, 3)) << "one ghost a player";
        for (int other = 0; other < 2; ++other) {
            met.insert(offered[other]);
            const int number = std::stoi(offered[other].substr(1, 2));
            EXPECT_TRUE(offered[other][0] == 'P' && number >= 5 && number <= 15) << offered[other];
        }
    }
    EXPECT_GE(met.size(), 8U) << "drawn among many";

    // A newcomer with no pace of its own meets any of them, and the forgers no more often than anyone.
    const RawClient newcomer = SignIn("New");
    int forged = 0;
    for (int race = 0; race < 60; ++race) {
        const Json offered = newcomer.Do("STARTBATTLE", RawClient::StartData("FREE"))["ghosts"];
        forged += static_cast<int>(
            std::ranges::count(offered, Json(17500), [](const Json& ghost) { return ghost["timeMS"]; }));
    }
    EXPECT_LT(forged, 30) << "three of 23 ghosts, two drawn a race: about 16 in 60 races";
}

// A road without a recorded computer driver keeps its last place for the player's own ghost, or leaves it empty.
TEST_F(RacesTest, ThreeAccountsCannotFillARoadWithoutARecordedDriver) {
    for (const char* forger : {"Xi", "Yu", "Zo"}) LeaveGhost(SignIn(forger), 17500);
    const RawClient newcomer = SignIn("New");
    EXPECT_EQ(newcomer.Do("STARTBATTLE", RawClient::StartData("FREE"))["ghosts"].size(), 2U);
    LeaveGhost(ann, 21000);
    const std::vector<std::string> offered = GhostsOffered();
    ASSERT_EQ(offered.size(), 3U);
    EXPECT_EQ(offered[2], "Ann21000");
}

TEST_F(RacesTest, ThreePlayersCannotKeepARealGhostOffARoad) {
    std::vector<uint8_t> broken = GhostRecord(1);
    std::fill(broken.begin() + 28, broken.end(), 0xff);  // Every number is NaN.
    for (const char* name : {"Xi", "Yu", "Zo"}) {
        const RawClient forger = SignIn(name);
        for (int attempt = 0; attempt < 3; ++attempt) {
            forger.Do("STARTBATTLE", RawClient::StartData("FREE"));
            forger.Try("BATTLERESULT", RawClient::ResultData("FREE", {{"TIMEMS", 1}}));
            EXPECT_EQ(forger.Try("BATTLEGHOSTRESULT", GhostData("FREE", 1, broken)), "BAD_GHOST");
        }
        forger.Race("FREE");
        EXPECT_EQ(forger.Try("BATTLEGHOSTRESULT", GhostData("FREE", RawClient::kRaceMs, broken)), "BAD_GHOST");
    }
    LeaveGhost(SignIn("Real"), 25000);
    EXPECT_THAT(GhostsOffered(), ElementsAre("Real25000"));
}

}  // namespace
}  // namespace Testing
