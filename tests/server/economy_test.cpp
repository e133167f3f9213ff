/*
 * Purchases, chests, cards, energy and names are tested by sending requests to the backend and
 * reading the account back. The helpers build each request, and those that use Try return the
 * refusal code, which is empty when the request was granted. Time moves only as far as the tests
 * and their races advance the clock, so refills and unlock times can be worked out exactly. Many
 * tests are one long story in which each balance follows from the steps before it, so their order
 * matters. The last test mixes valid and damaged requests and checks rules that must hold after
 * every one.
 */
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "support/test_world.h"

namespace Testing {
namespace {

class EconomyTest : public BackendTest {
protected:
    // The quantity is Json rather than int, so that a test can send numbers far outside the usual
    // range.
    std::string Buy(const std::string& good, const Json& quantity, const std::string& currency) {
        return ann.Try("BUYVIRTUALGOOD",
                       {{"shortCode", good}, {"quantity", quantity}, {"currencyShortCode", currency}});
    }
    std::string Unlock(int slot) { return ann.Try("STARTUNLOCKINGREWARDCHEST", {{"SLOT", slot}}); }
    std::string Open(int slot) { return ann.Try("OPENREWARDCHEST", {{"SLOT", slot}}); }
    // Asks for the account on each call, so the card is shown as it stands at the current time of
    // the clock.
    Json Card(const std::string& card) { return ann.Account()["rewardCardsRotationData"][card]; }
    Json Report(const std::string& card, int index, int action) {
        return ann.Do("REWARDCARDTASKCOMPLETED", {{"REWARDCARD", card}, {"TASKINDEX", index}, {"ACTION", action}});
    }
    bool Collect(int index) {
        return ann.Do("REWARDCARDCOLLECTREWARD", {{"REWARDCARD", "CARD"}, {"TASKINDEX", index}})["CollectSuccess"];
    }
    Json Receipt(const std::string& order, const std::string& product, const std::string& key = "") {
        // The order is turned into text once, and that same text is both signed and sent. A
        // signature over differently written JSON would not match.
        const std::string data = Engine::ToText({{"orderId", order}, {"productId", product}});
        return {{"signedData", data},
                {"signature", Engine::HmacSha256Hex(key.empty() ? Engine::ReadFile(folder / "store.key") : key, data)}};
    }
};

TEST_F(EconomyTest, OneDeviceIsOnePlayerUntilDeleted) {
    // The device ID stays the same in each call, so only the name and the session change. The new
    // session replaces the one Ann held.
    const auto signInAs = [&](const std::string& name) {
        ann.Session =
            ann.Ask("AUTHENTICATE", {{"deviceId", "the-secret-device-of-Ann"}, {"displayName", name}})["session"];
        return ann.Ask("ACCOUNTDETAILS");
    };
    Buy("CAR_B", 1, "CASH");
    const Json before = signInAs("");
    EXPECT_EQ(before["displayName"], "Ann");
    // CAR_B costs 60 of the 100 CASH that a new player has. Seeing 40 after signing in again
    // proves that it is the same account.
    EXPECT_EQ(before["currencies"]["CASH"], 40);
    // The leading space and the line break go, and the first 24 characters of what remains are
    // kept, including the space at their end. The quote and the SQL words are stored as ordinary
    // text.
    EXPECT_EQ(signInAs(" '); DROP\n TABLE players; -- and on")["displayName"], "'); DROP TABLE players; ");

    ann.Do("DELETEPLAYER");
    // Deleting the player ends the session too, so the second attempt has no one to act for.
    EXPECT_EQ(ann.Try("DELETEPLAYER"), "NO_SESSION");
    const Json after = signInAs("");
    EXPECT_NE(after["userId"], before["userId"]);
    EXPECT_EQ(after["currencies"]["CASH"], 100);
}

// Other players see the name: no mark may turn it to read backwards, or make it pass for another.
TEST_F(EconomyTest, ANameKeepsNoInvisibleMarkButTheJoinersOfAnEmoji) {
    // A joiner survives only between parts of an emoji: the family of three keeps both of its
    // joiners, while the same mark inside "Ann" or after a lone emoji is dropped. The rows run in
    // order on one account, and the last relies on the name left by the row before it.
    const std::pair<const char*, const char*> names[] = {
        {"Bob\u202Eevil", "Bobevil"},                      // Right-to-left override.
        {"\u2067Ann\u2069\u200F", "Ann"},                  // An isolate and a mark.
        {"\uFEFFA\u200Bn\u2060n\u200D", "Ann"},            // Byte-order mark, zero-width space, word joiner, joiner.
        {"A\u200Dnn \U0001F44D\u200D", "Ann \U0001F44D"},  // Joining nothing.
        {"A\u00ADn\u034Fn\u2028\u3164", "Ann"},            // Soft hyphen, grapheme joiner, line break, filler.
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"\u2764\uFE0F\u200D\U0001F525 \u0639\u0644\u064A", "\u2764\uFE0F\u200D\U0001F525 \u0639\u0644\u064A"},
        {"\u202E\u2066", "\u2764\uFE0F\u200D\U0001F525 \u0639\u0644\u064A"}};  // Nothing left: it stays.
    for (const auto& [typed, shown] : names) {
        ann.Session =
            ann.Ask("AUTHENTICATE", {{"deviceId", "the-secret-device-of-Ann"}, {"displayName", typed}})["session"];
        EXPECT_EQ(ann.Ask("ACCOUNTDETAILS")["displayName"], std::string(shown)) << typed;
    }
}

// Where names meet, on the leaderboard and with ghosts, a name that could pass for another player's or a rival's,
// letter for letter or through a look-alike from another script, is told apart by the number of its account.
TEST_F(EconomyTest, ANameThatCouldPassForAnothersIsMarked) {
    const RawClient bob = SignIn("Bob");
    RawClient cy = SignIn("Cy");
    // Returns the whole answer and not just the session, so a refused name can be printed by the
    // assertion below.
    const auto renamed = [&](const std::string& typed) {
        return cy.Ask("AUTHENTICATE", {{"deviceId", "the-secret-device-of-Cy"}, {"displayName", typed}});
    };
    const std::pair<const char*, bool> names[] = {{"Bob", true},     // Letter for letter.
                                                  {"Вob", true},     // A Cyrillic capital Ve.
                                                  {"Bоb", true},     // A Cyrillic small o.
                                                  {"High", true},    // A rival's.
                                                  {"Hіgh", true},    // With a Cyrillic dotted i.
                                                  {"Bobby", false},  //
                                                  {"bob", false},    // Another case reads as another name.
                                                  {"Cy", false}};    // Its own.
    for (const auto& [typed, marked] : names) {
        SCOPED_TRACE(typed);
        const Json signedIn = renamed(typed);
        ASSERT_TRUE(signedIn.contains("session")) << signedIn;
        cy.Session = signedIn["session"];
        const std::string shown = cy.Ask("ACCOUNTDETAILS")["displayName"];
        if (marked) {
            // The typed name must stay whole in front of the mark. The number belongs to the
            // account and is not fixed by the test, so any digits will do.
            EXPECT_THAT(shown, testing::MatchesRegex(std::string(typed) + " #[0-9]+"));
        } else {
            EXPECT_EQ(shown, typed);
        }
        // Goes back to the plain name after each row, so that every case starts from the same
        // state.
        cy.Session = renamed("Cy")["session"];
    }
    EXPECT_EQ(bob.Ask("ACCOUNTDETAILS")["displayName"], "Bob") << "the first to take a name keeps it";
}

TEST_F(EconomyTest, EnergyRefillsToItsMaximumAndAlwaysHasANextUpdate) {
    const auto secondsToNext = [&] {
        return (ann.Account()["nextEnergyUpdate"].get<int64_t>() - clock.UtcMs()) / 1000;
    };
    clock.Advance(1050);
    ann.Race("PAID");
    // One unit takes 100 seconds. The energy was full until the race spent some, so the 1050
    // seconds before it do not count. The race itself takes 35, which leaves 65.
    EXPECT_EQ(secondsToNext(), 65) << "time spent full earns nothing, the race's time does";
    clock.Advance(215);
    ann.Race("PAID");
    // A race on PAID costs 4. From 10 the first leaves 6, the 35 + 215 = 250 seconds since then
    // add 2, and the second takes 4 again.
    EXPECT_EQ(ann.Has("ENERGY"), 4);
    // 50 seconds were left over from those 250, and the second race adds 35, so 15 of the 100
    // remain.
    EXPECT_EQ(secondsToNext(), 15);

    clock.SetUtcMs(clock.UtcMs() - 86'400'000);
    // The clock has gone back a whole day. The wait must start over at one full interval and not
    // stretch to a day and more.
    EXPECT_EQ(secondsToNext(), 100);
    Buy("TANK", 2, "GEMS");
    clock.Advance(5000);
    // 5000 seconds would earn 50, but the refill stops at the maximum, which the two tanks have
    // raised from 10 to 12.
    EXPECT_EQ(ann.Has("ENERGY"), 12);
    Buy("SIP", 2, "CASH");
    clock.Advance(5000);
    // Bought energy may go over the maximum: two sips of 5 on top of 12 make 22, and the time that
    // passes neither adds to it nor cuts it back.
    EXPECT_EQ(ann.Has("ENERGY"), 22);
    EXPECT_EQ(secondsToNext(), 100);
}

TEST_F(EconomyTest, SellsOnlyWhatIsPricedAffordableAndAllowed) {
    // The rows run in order on one account, and an empty refusal means a sale. CAR_B sells once
    // and is then TOO_MANY, and the last SIP row meets only the 40 CASH left after it. INT32_MAX
    // passes as a quantity and must fail on its cost, so price times quantity may not wrap around
    // in 32 bits.
    const std::tuple<const char*, Json, const char*, const char*> cases[] = {
        {"PACK", 1, "CASH", "WRONG_CURRENCY"},
        {"CAR_A", 1, "CASH", "WRONG_CURRENCY"},
        {"CAR_B", 1, "GEMS", "WRONG_CURRENCY"},
        {"GONE", 1, "CASH", "UNKNOWN_GOOD"},
        {"SIP", -1, "CASH", "BAD_REQUEST"},
        {"SIP", 0, "CASH", "BAD_REQUEST"},
        {"SIP", INT64_MAX, "CASH", "BAD_REQUEST"},
        {"SIP", INT32_MAX, "CASH", "INSUFFICIENT_FUNDS"},
        {"CAR_B", 1, "CASH", ""},
        {"CAR_B", 1, "CASH", "TOO_MANY"},
        {"SIP", 5, "CASH", "INSUFFICIENT_FUNDS"}};
    for (const auto& [good, quantity, currency, refusal] : cases)
        EXPECT_EQ(Buy(good, quantity, currency), refusal) << good << quantity;
    // Of all the rows only the CAR_B sale went through: 100 - 60 leaves 40 CASH, and GEMS and
    // ENERGY are untouched.
    EXPECT_EQ(std::tuple(ann.Has("CASH"), ann.Has("GEMS"), ann.Has("ENERGY"), ann.Has("CAR_B")),
              std::tuple(40, 10, 10, 1));
}

TEST_F(EconomyTest, AReceiptPaysOnceEvenAcrossPlayers) {
    EXPECT_EQ(ann.Try("VALIDATERECEIPT", Receipt("1", "PACK", "another key")), "BAD_SIGNATURE");
    // Neither refusal may use up order "1", which still has to pay below.
    EXPECT_EQ(ann.Try("VALIDATERECEIPT", Receipt("1", "CAR_B")), "UNKNOWN_PRODUCT");
    for (int i = 0; i < 2; ++i) ann.Do("VALIDATERECEIPT", Receipt("1", "PACK"));
    // The same receipt is sent twice, but the 80 GEMS of a PACK are added once to the 10 a new
    // player has.
    EXPECT_EQ(ann.Has("GEMS"), 90);
    ann.Do("DELETEPLAYER");
    ann = SignIn("Ann");
    // The order stays spent after the player who used it is deleted; the new account keeps just
    // its starting 10.
    ann.Do("VALIDATERECEIPT", Receipt("1", "PACK"));
    EXPECT_EQ(ann.Has("GEMS"), 10);
}

TEST_F(EconomyTest, AnOfferPaysOnceAfterARace) {
    EXPECT_EQ(ann.Try("RACINGREWARDOFFERACCEPTED"), "NO_OFFER");
    ann.Race("FREE");
    // A second race does not pile up a second offer: one is accepted below, and the next attempt
    // finds none.
    ann.Race("FREE");
    ann.Do("RACINGREWARDOFFERACCEPTED");
    EXPECT_EQ(ann.Try("RACINGREWARDOFFERACCEPTED"), "NO_OFFER");
    EXPECT_EQ(ann.Has("TICKETS"), 2);
}

TEST_F(EconomyTest, ChestsUnlockOneAtATimeAndOpenByTimeOrGems) {
    // There are four slots, numbered 0 to 3, so the fifth race brings no chest and slot 4 is a bad
    // request.
    for (int i = 0; i < 5; ++i) ann.Race("FREE");
    EXPECT_EQ(ann.Account()["rewardChests"].size(), 4U);
    EXPECT_EQ(Open(1), "CHEST_LOCKED");
    EXPECT_EQ(Unlock(4), "BAD_REQUEST");
    EXPECT_EQ(Unlock(1), "");
    EXPECT_EQ(Unlock(1), "CHEST_STARTED");
    EXPECT_EQ(Unlock(2), "CHEST_BUSY");
    clock.Advance(3600);
    // Slot 1 has run its time and no longer blocks another, even though it has not been opened.
    EXPECT_EQ(Unlock(2), "");
    EXPECT_EQ(Open(1), "");
    EXPECT_EQ(Open(1), "NO_CHEST");
    EXPECT_EQ(ann.Account()["lastOpenedRewardChestItems"].dump(),
              R"({"chestVisualShortCode":"BOX","goods":{"TICKETS":7,"CAR_A":2}})");
    // The contents of the last chest must be cleared before another can be opened.
    EXPECT_EQ(Open(2), "CHEST_UNSEEN");
    // The second clearing has nothing left to clear and must still be accepted.
    for (int i = 0; i < 2; ++i) ann.Do("CLEARLASTOPENEDREWARDCHEST");

    // Slot 2 has only just been started, so opening it now costs 7 GEMS, which takes the balance
    // from 10 to 3. Both chests held 7 TICKETS and 2 of CAR_A.
    EXPECT_EQ(Open(2), "");
    EXPECT_EQ(std::tuple(ann.Has("GEMS"), ann.Has("TICKETS"), ann.Has("CAR_A")), std::tuple(3, 14, 5));
    ann.Do("CLEARLASTOPENEDREWARDCHEST");
    Unlock(0);
    EXPECT_EQ(Open(0), "INSUFFICIENT_FUNDS");
    ann.Race("FREE");
    // A new chest takes the first free slot, which is 1, but is listed last.
    EXPECT_EQ(ann.Account()["rewardChests"].back()["slot"], 1);
}

TEST_F(EconomyTest, ACardPaysItsTasksAndThenItselfOncePerCycle) {
    EXPECT_EQ(Report("CARD", 0, 1)["TaskCompleted"], false) << "the client's word is not enough";
    EXPECT_FALSE(Collect(0));
    ann.Race("FREE");
    // CARD has a single task, so completing it completes the card too. Nothing is paid yet; that
    // is left to the collecting below.
    EXPECT_EQ(Report("CARD", 0, 1).dump(), R"({"TaskCompleted":true,"CardCompleted":true,"RewardGoods":{}})");
    EXPECT_EQ(Report("CARD", 0, 1)["TaskCompleted"], false);

    clock.Advance(700);
    // Index 0 is the task and 1 the card's own reward, which is refused until the task has been
    // collected. Each pays once, and 2 does not exist.
    for (const auto& [index, pays] : {std::pair(1, false), std::pair(0, true), std::pair(0, false), std::pair(1, true),
                                      std::pair(1, false), std::pair(2, false)}) {
        EXPECT_EQ(Collect(index), pays) << index;
    }
    EXPECT_EQ(ann.Has("TICKETS"), 11);
    EXPECT_EQ(Card("CARD")["CollectedCount"], 2);

    clock.Advance(3600);
    ann.Race("FREE");
    EXPECT_EQ(Card("CARD")["CompletedCount"], 0);
    EXPECT_EQ(Card("CARD")["ConditionData"]["TotalPlays"], 0) << "closed at this point of the new cycle";
}

TEST_F(EconomyTest, CardCountersFollowTheRaces) {
    // Placement 0 is a win. The third race, a second place, sets both win runs to 0 and adds 20 to
    // the total of 100. On PAID the runs for a track restart at 1, while the run for the vehicle
    // grows from 1 to 2. FAR counts neither as a play nor towards the cash, yet it breaks all
    // three runs.
    const struct {
        const char* Track;
        int Placement;
        std::vector<int> Counters;
    } races[] = {{"FREE", 0, {1, 1, 1, 1, 50, 50}},   {"FREE", 0, {2, 2, 2, 2, 50, 100}},
                 {"FREE", 1, {3, 3, 0, 0, 20, 120}},  {"FREE", 0, {4, 4, 1, 1, 50, 170}},
                 {"PAID", 0, {5, 1, 1, 2, 100, 270}}, {"FAR", 0, {5, 0, 0, 0, 100, 270}}};
    for (const auto& race : races) {
        ann.Race(race.Track, {{"PLACEMENT", race.Placement}});
        const Json d = Card("LONG")["ConditionData"];
        EXPECT_EQ((std::vector<int>{d["TotalPlays"], d["TrackPlaysInARow"], d["TrackWinsInARow"],
                                    d["VehicleWinsInARow"], d["CashEarned"], d["TotalCashEarned"]}),
                  race.Counters);
    }
    // The race on FAR was not counted, so PAID is still the previous track.
    EXPECT_EQ(Card("LONG")["ConditionData"]["PrevTrackShortCode"], "PAID");
    // Reporting with action 0 starts the counters of the card over.
    Report("LONG", 0, 0);
    EXPECT_EQ(Card("LONG")["ConditionData"]["TotalPlays"], 0);
}

TEST_F(EconomyTest, NoSequenceOfHostileRequestsOverdrawsOrHalfApplies) {
    // Every request has at least one field, so there is always something to damage; the x in the
    // request for clearing is there for that.
    const std::pair<const char*, Json> requests[] = {
        {"STARTBATTLE", RawClient::StartData("PAID")},
        {"BATTLERESULT", RawClient::ResultData("PAID")},
        {"STARTBATTLE", RawClient::StartData("FREE")},
        {"BATTLERESULT", RawClient::ResultData("FREE")},
        {"BUYVIRTUALGOOD", {{"shortCode", "TANK"}, {"quantity", 1}, {"currencyShortCode", "GEMS"}}},
        {"BUYVIRTUALGOOD", {{"shortCode", "LOCKED"}, {"quantity", 3}, {"currencyShortCode", "CASH"}}},
        {"STARTUNLOCKINGREWARDCHEST", {{"SLOT", 0}}},
        {"OPENREWARDCHEST", {{"SLOT", 0}}},
        {"CLEARLASTOPENEDREWARDCHEST", {{"x", 0}}},
        {"REWARDCARDTASKCOMPLETED", {{"REWARDCARD", "CARD"}, {"TASKINDEX", 0}, {"ACTION", 1}}},
        {"REWARDCARDCOLLECTREWARD", {{"REWARDCARD", "CARD"}, {"TASKINDEX", 0}}},
        {"ERRORLOG", {{"Log", "x"}}}};
    const Json oddities = Engine::ParseJson(
        R"([-1, 0, 1, 2, 2147483647, -2147483648, 9223372036854775807, 18446744073709551615, 0.5, null, "PACK", "", [], {}])");
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    Engine::Random random(3);
    int64_t cashEarned = 100;
    for (int i = 0; i < 1500; ++i) {
        // The pair is copied, so damage done to data does not stay in the table for later rounds.
        auto [name, data] = requests[random.Next() % std::size(requests)];
        if (random.Value() < 0.5f)
            *std::next(data.begin(), random.Range(0, static_cast<int>(data.size()))) =
                oddities[random.Next() % oddities.size()];
        // Time has to move on, or energy would not refill and most of the paid races would soon be
        // refused.
        clock.Advance(20);
        // Read after the clock was advanced, and the clock is left alone until the second reading.
        // Energy earned by waiting is thus in both, and a refused request must leave the two
        // accounts equal.
        const Json before = ann.Ask("ACCOUNTDETAILS");
        const std::string refusal = ann.Try(name, data);
        const Json after = ann.Ask("ACCOUNTDETAILS");

        ASSERT_NE(refusal, "INTERNAL") << name << data;
        ASSERT_TRUE(refusal.empty() || before == after) << name << data;
        for (const Json& balance : after["currencies"]) ASSERT_GE(balance, 0) << name << data;
        // CASH comes in only through race results, so their gains are added to the 100 a new
        // player starts with.
        if (name == std::string("BATTLERESULT"))
            cashEarned += after["currencies"].value("CASH", 0) - before["currencies"].value("CASH", 0);
    }
    // At least one LOCKED must have been sold, or the sum below would hold without testing a
    // purchase.
    EXPECT_GT(ann.Has("LOCKED"), 0);
    // Each LOCKED costs 10 CASH. With 300 earned and 4 bought, 260 must be left: 260 + 10 * 4 =
    // 300.
    EXPECT_EQ(ann.Has("CASH") + 10 * ann.Has("LOCKED"), cashEarned) << "every good was paid for";
}

}  // namespace
}  // namespace Testing
