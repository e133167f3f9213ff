/*
 * Checks which events the client reports to its analytics kits for sign-ins, errors, races and
 * purchases. The kits write to a journal, and TakeEvents hands over what has gathered there since
 * it was last called. Tests therefore empty it before the step they judge. Answers are scripted
 * per request name on the transport, and failures are injected through the connection. The last
 * test uses a journal directly, with files of its own.
 */
#include <algorithm>

#include "race/battle_result.h"
#include "services/client_fixture.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class AnalyticsTest : public Testing::ClientTest {
protected:
    // Takes the events of the first sign-in out of the journal, so that each test starts with none
    // and only the test of the start has to look at them.
    void SetUp() override {
        SignIn();
        startUpEvents = TakeEvents();
    }

    std::vector<std::string> startUpEvents;
};

TEST_F(AnalyticsTest, StartsEachKitOnceAndReportsTheSignIn) {
    EXPECT_THAT(startUpEvents,
                UnorderedElementsAre(testing::StartsWith("attribution start"), "social activate", "progression start",
                                     "social PlayerLoginEvent fb_success=true", "events login success=1",
                                     "progression design name=login", "attribution af_login"));
    SignIn();
    // The first sign-in gave seven events and this one gives three, so the kits' start events are
    // not repeated.
    EXPECT_EQ(TakeEvents().size(), 3U);
}

// The three outcomes of the check reach the caller differently: an unwelcome value becomes a
// general error with its detail only in the log, an error passes on its message, and a
// cancellation stays a cancellation.
TEST_F(AnalyticsTest, AFailedDependencyCheckBlocksTheSignIn) {
    using Check = Engine::Future<std::string>;
    // SetUp has already signed in, so its requests are removed before the final check that none
    // was sent.
    transport->Requests.clear();
    kits.Events.DependencyCheck = Check::FromValue("UnavailableDisabled");
    EXPECT_EQ(Await(backend.Login("A")).ErrorMessage(), "Unknown error");
    EXPECT_THAT(log.Errors, ElementsAre("Could not resolve all Firebase dependencies: UnavailableDisabled"));
    kits.Events.DependencyCheck = Check::FromError("Broken");
    EXPECT_EQ(Await(backend.Login("A")).ErrorMessage(), "Broken");
    kits.Events.DependencyCheck = Check::Cancelled();
    EXPECT_TRUE(Await(backend.Login("A")).IsCancelled());
    EXPECT_THAT(transport->Requests, IsEmpty());
}

TEST_F(AnalyticsTest, OnlyALongAbsenceCountsAsReturning) {
    // The limit of 360 s is inclusive and each absence is judged alone: two of 359 s in a row
    // don't add up to a return.
    for (const auto& [secondsAway, counts] :
         {std::pair(360, true), std::pair(359, false), std::pair(359, false), std::pair(360, true)}) {
        backend.OnApplicationPaused(true);
        clock.Advance(secondsAway);
        backend.OnApplicationPaused(false);
        const auto sent = TakeEvents();
        EXPECT_THAT(sent, Contains("social activate"));
        EXPECT_EQ(std::ranges::count(sent, "attribution af_login"), counts ? 1 : 0) << secondsAway;
    }
}

TEST_F(AnalyticsTest, CapsErrorsEachMinuteAtWhatTheServerSays) {
    // The cap arrives with the answer to the sign-in, so the script has to be in place before
    // SignIn.
    AnswerScript("AUTHENTICATE", R"({"globalGameConstants":{"analyticsMaxErrorsPerMinute":2}})");
    SignIn();
    TakeEvents();
    Engine::Log::Warning("not an error");
    for (const char* message : {"a", "b", "c", "d", "e"}) Engine::Log::Error(message);
    Frame(1);
    // Of five errors the first two are sent. The warning logged before them is neither sent nor
    // counted.
    EXPECT_THAT(TakeEvents(), ElementsAre("progression error message=a", "progression error message=b"));
    Frame(60);
    Engine::Log::Error("f");
    Frame(61);
    // The other three, 5 - 2, are reported as one warning ahead of the next minute's first error.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("progression warning message=3 errors were skipped to avoid spamming error analytics.",
                            "progression error message=f"));
}

TEST_F(AnalyticsTest, ReportsARace) {
    // The price of 2 ENERGY shows up twice, as a sink of the progression kit and as a cost of the
    // race_start event.
    Await(backend.StartBattle("T", TrackType::Jump, "CAR_A", 1, {"ENERGY", 2}));
    EXPECT_THAT(TakeEvents(), UnorderedElementsAre("progression design name=race_start",
                                                   "progression sink currency=ENERGY amount=2 itemType=Race itemId=T",
                                                   "events race_start trackId=T cost_ENERGY=2 success=1",
                                                   "social ChallengeStartEvent trackId=T"));

    AnswerScript("BATTLERESULT", R"({"rewardGoods":{"CASH":5},"bonusRewardGoods":{"GEMS":1}})");
    Await(backend.SendBattleResult({.TrackID = "T",
                                    .TrackType = TrackType::Jump,
                                    .CarShortCode = "CAR_A",
                                    .Placement = 2,
                                    .AirRoadDistance = 1.5f,
                                    .CompletedRace = 1}));
    // The reward and the bonus give a source event each. The distance of 1.5 is reported as 1500,
    // a thousandfold, and a completed Jump race in placement 2 counts as a challenge won.
    EXPECT_THAT(
        TakeEvents(),
        UnorderedElementsAre(
            "progression design name=race_end", "progression source currency=CASH amount=5 itemType=Race itemId=T",
            "progression source currency=GEMS amount=1 itemType=Race itemId=T", "social ChallengeWinEvent trackId=T",
            "events race_end success=1 trackId=T carId=CAR_A carLevel=0 placement=2 timeMs=0 roadDistance=0 "
            "airRoadDistance=1500 tokenCount=0 reward_CASH=5 bonusReward_GEMS=1"));

    // With TrackType left at its default the event is named for a race and not a challenge, and an
    // uncompleted run with placement 0 counts as lost.
    Await(backend.SendBattleResult({.TrackID = "T", .Placement = 0, .CompletedRace = 0}));
    EXPECT_THAT(TakeEvents(), Contains("social RaceLossEvent trackId=T"));
}

TEST_F(AnalyticsTest, OnlyASuccessfulPurchaseUnlocks) {
    // Carries two tags but no price: the 7 GEMS in the events come from the server's answer. Only
    // the TRACK tag leads to an unlock event.
    const VirtualGood good{.shortCode = "G", .tags = {"VEHICLE", "TRACK"}};
    transport->Answers["BUYVIRTUALGOOD"] = R"({"currencyShortCode":"GEMS","currencyConsumed":7})";
    Await(backend.BuyVirtualGood(good, 1));
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("progression sink currency=GEMS amount=7 itemType=VirtualGoods itemId=G",
                    "events virtual_good_buy item_id=G quantity=1 success=1 cost_GEMS=7",
                    "social VirtualGoodPurchaseEvent fb_success=true virtualGoodShortCode=G quantity=1 cost_GEMS=7",
                    "social TrackUnlockedEvent virtualGoodShortCode=G"));

    // Refuses the next purchase. Both purchase events are still sent, marked as failed and with an
    // UNDEFINED cost of 0, but nothing is reported as spent or unlocked.
    connection.FailNext("BUYVIRTUALGOOD", Sdk::InjectedFailure::Refuse);
    Await(backend.BuyVirtualGood(good, 1));
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(
            "events virtual_good_buy item_id=G quantity=1 success=0 cost_UNDEFINED=0",
            "social VirtualGoodPurchaseEvent fb_success=false virtualGoodShortCode=G quantity=1 cost_UNDEFINED=0"));
}

TEST_F(AnalyticsTest, ASocialKitThatFailsToStartIsNeverActivated) {
    // This second kit writes to the same journal as the fixture's, so an activation by it would
    // turn up in TakeEvents.
    Sdk::SocialKit kit(kits.Journal);
    kit.FailsToInitialize = true;
    SocialManager social(logger, kit);
    const auto started = social.Initialize();
    // Both calls are occasions on which a manager could activate its kit; neither may do so after
    // a failed start.
    social.Update();
    social.OnApplicationPaused(false);
    // The failure arrives as the value false and not as an error of the future.
    EXPECT_FALSE(started.Value());
    EXPECT_THAT(log.Errors, ElementsAre("Failed to initialize Facebook SDK!"));
    EXPECT_THAT(TakeEvents(), Not(Contains("social activate")));
}

TEST(EventJournal, StaysWithinItsSizeAndSurvivesAnUnwritableFile) {
    const Testing::TempFolder folder;
    Sdk::EventJournal journal(folder / "events", 1000);
    for (int64_t i = 0; i < 100; ++i) journal.Record({"test", "count", {{"i", i}}});
    EXPECT_LE(std::filesystem::file_size(folder / "events"), 1000U);
    // file_size throws for a file that doesn't exist, so this also proves that the journal moved
    // older events aside when it reached its limit.
    EXPECT_LE(std::filesystem::file_size(folder / "events.old"), 1000U);

    const Testing::LogCapture log;
    // A path below a regular file can't be created, so no write to this journal can succeed.
    Sdk::EventJournal broken(folder / "events" / "below a file");
    for (int i = 0; i < 2; ++i) broken.Record({"test", "lost", {}});
    // Two lost events give a single warning. Logging an error instead would produce another event,
    // as the test of the cap shows.
    EXPECT_EQ(log.Warnings.size(), 1U);
    EXPECT_THAT(log.Errors, IsEmpty());
}

}  // namespace
}  // namespace Brimvale
