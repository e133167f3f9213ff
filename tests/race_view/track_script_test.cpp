/*
 * Track scripts written as JSON take the place of the raced track's own, and the tests check which
 * calls reach which racer, in what order and with what effect on the race. Script loads the object
 * and relabels the road, so it has to follow Start, and DriveTo then carries the car through the
 * labelled stretches. Events that act on the race are judged by its counters, its clock and the
 * recording HUD. The tutorial tests at the end call their component directly and watch the prompts
 * and the time scale.
 */
#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "race_view/events/client_event_manager.h"
#include "race_view/events/tutorial_events.h"
#include "race_view/shown_race.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the calls that are bound to it, marking those about an opponent.
struct Notebook : Engine::Component {
    void Describe(Engine::Fields& f) override {
        // Makes Note callable from a script string such as "Notebook.Note('go')", with the quoted
        // text as its argument.
        f.Operation("Note", [this](const std::string& text) {
            // value() throws when there is no current event, so Note works only while the manager
            // is running one.
            const auto context = ClientEventManager::Instance()->CurrentEventContext().value();
            const bool isLocal = context.Racer == &context.Race->LocalPlayer();
            std::vector<std::string>& notes = isLocal ? Local : Others;
            // Drops a text only if it repeats the last entry, since an event for being on a piece
            // can fire again and again. "on B" three times in a row is kept once, but comes back
            // after a different note.
            if (notes.empty() || notes.back() != text) notes.push_back(text);
        });
    }

    std::vector<std::string> Local;
    std::vector<std::string> Others;
};

class TrackScriptTest : public ShownRace {
protected:
    /// Takes the place of the raced track's script. The road from 60 m to 90 m has the ID "A", and on to 120 m "B".
    Notebook& Script(const std::string& manager) {
        // The type must be registered before the object below is loaded, because the JSON refers
        // to it by name.
        Engine::ComponentRegistry::Shared().Add<Notebook>();
        Engine::GameObject& object =
            Add(fmt::format(R"({{"Notebook": {{}}, "GameStateEvents": {{}}, "ClientEventManager": {}}})", manager));
        race.TrackEvents = object.GetComponent<ClientEventManager>();
        for (RoadPiece& piece : race.RoadPieces) {
            piece.EventID.clear();
            if (piece.Distance >= 60 && piece.Distance <= 120) piece.EventID += piece.Distance < 90 ? 'A' : 'B';
        }
        return *object.GetComponent<Notebook>();
    }
    // The window has an upper end as well: for 80, a distance of 81 or 129 will do, but 900, a
    // reading from far along the track, will not.
    void DriveTo(float distance) {
        ASSERT_TRUE(RunUntil([&] { return Car().CarDistance() > distance && Car().CarDistance() < distance + 50; }));
    }
};

TEST_F(TrackScriptTest, PieceAndRaceEventsComeInOrderForTheRightRacers) {
    Start();
    const Notebook& notes = Script(R"json({
        "globalEvents": {"OnEndCountdown": "Notebook.Note('go')", "OnEndTrack": "Notebook.Note('bye')"},
        "EventList": [
          {"EventID": "A", "Left": -1, "Right": 2, "TargetOnlyLocalPlayer": true,
           "PlayerEnteredTrackEvent": "Notebook.Note('enter A')", "PlayerLeftTrackEvent": "Notebook.Note('leave A')"},
          {"EventID": "A", "Left": 5, "Right": 6, "PlayerEnteredTrackEvent": "Notebook.Note('off the road')"},
          {"EventID": "B", "Left": -1, "Right": 2,
           "PlayerEnteredTrackEvent": "Notebook.Note('enter B')", "PlayerOnTrackEvent": "Notebook.Note('on B')"}]})json");
    // 200 m lies past both stretches, so every entry and exit has happened before the race is
    // left.
    DriveTo(200);
    Quit();
    // The exact list also shows that the event for 5 to 6 across the road never fired, and that
    // "bye" came from quitting.
    EXPECT_THAT(notes.Local, ElementsAre("go", "enter A", "leave A", "enter B", "on B", "bye"));
    // On A the flag for the local player holds back the call for entering from the rivals, but not
    // the call for leaving.
    EXPECT_THAT(notes.Others, testing::AllOf(testing::Contains("leave A"), testing::Not(testing::Contains("enter A"))));
    EXPECT_FALSE(race.TrackEvents);
}

TEST_F(TrackScriptTest, ActionsRestartCountersFireSharedItemsOnceAndEndTheRace) {
    Start();
    Script(R"json({
        "globalEvents": {"OnEndCountdown": "GameStateEvents.EnableAllCounters"},
        "EventList": [
          {"EventID": "A", "Left": -1, "Right": 2, "PlayerOnTrackEvent": ["GameStateEvents.UseSharedItem(0)", "GameStateEvents.UseSharedItem(99)"]},
          {"EventID": "B", "Left": -1, "Right": 2, "TargetOnlyLocalPlayer": true,
           "PlayerEnteredTrackEvent": ["GameStateEvents.ResetAllCounters", "GameStateEvents.EndGameInSeconds(2)"]}]})json");
    DriveTo(80);
    // A cooldown above 0 shows that shared item 0 was used. The call for item 99 must pass without
    // a logged error, or TearDown fails the test.
    EXPECT_THAT(race.LocalPlayer().GetSharedItemCooldown(0), testing::AllOf(testing::Gt(0), testing::Le(1)));
    EXPECT_TRUE(Local().activeEffects.contains(Item::ItemName::Boost));
    EXPECT_GT(race.LocalPlayer().TotalDistance, 40);

    DriveTo(120);
    // The total was reset on entering B at about 90 m, and the car has just passed 120 m, which
    // leaves about 30. The tolerance of 6 covers where pieces and frames happen to fall.
    EXPECT_NEAR(race.LocalPlayer().TotalDistance, 30, 6);
    EXPECT_TRUE(race.ShowOrbitCamera);
    // The orbit camera is already on, but the result still waits for the two seconds given to
    // EndGameInSeconds.
    EXPECT_EQ(hud.ResultsShown, 0);
    Run(120);
    EXPECT_EQ(hud.ResultsShown, 1);
}

// A run that ended keeps the reason it ended with, while the clock that its script set runs on behind the result.
TEST_F(TrackScriptTest, TheTimeRunsOutOnlyForARunThatIsStillGoing) {
    Start();
    Script(R"json({
        "globalEvents": {"OnEndCountdown": "GameStateEvents.TimeUpInSeconds(20)"},
        "EventList": [
          {"EventID": "A", "Left": -1, "Right": 2, "TargetOnlyLocalPlayer": true,
           "PlayerEnteredTrackEvent": "GameStateEvents.TimeUpInSeconds(0)"},
          {"EventID": "B", "Left": -1, "Right": 2, "TargetOnlyLocalPlayer": true,
           "PlayerEnteredTrackEvent": "GameStateEvents.EndGameInSeconds(0)"}]})json");
    DriveTo(120);
    // A sets the clock to 0 while the run is still going, so time runs out once before B ends the
    // race.
    EXPECT_EQ(hud.TimeUps, 1);
    // At sixty frames a second this is 25 seconds, beyond the 20 that the script set at the
    // countdown.
    Run(25 * 60);
    EXPECT_TRUE(race.BattleFinished());
    EXPECT_EQ(hud.TimeUps, 1);
}

class TutorialTest : public ShownRace {
protected:
    static TutorialEvents& AddTutorial() {
        return *Add(R"({"TutorialEvents": {"MinimumAccelerationTime": 2}})").GetComponent<TutorialEvents>();
    }
    static bool IsSlowed() { return Engine::Time::TimeScale() < 1; }
};

TEST_F(TutorialTest, SlowsTimeUntilThePlayerDoesAsAsked) {
    hud.IsTutorial = true;
    // Set before the race starts, so that the player is not already doing what the first lesson
    // asks for.
    throttle = false;
    StartRacing();
    TutorialEvents& tutorial = AddTutorial();
    tutorial.StartAccelerationTutorial();
    Run(30);
    EXPECT_THAT(hud.Prompts, ElementsAre(TutorialPrompt::Acceleration));
    EXPECT_TRUE(IsSlowed());

    throttle = true;
    // Holding the throttle this long meets the minimum of 2 set in AddTutorial. It is then
    // released to show that the prompt does not come back.
    Run(140);
    throttle = false;
    Run(10);
    EXPECT_THAT(hud.Prompts, IsEmpty()) << "the lesson has been learned";
    EXPECT_FALSE(IsSlowed());

    throttle = true;
    // The drift lesson begins with all wheels on the ground, where the car is able to drift.
    ASSERT_TRUE(RunUntil([&] { return Car().WheelsTouchingGround == BulletCarPhysics::NumWheels; }));
    tutorial.StartDriftTutorial();
    EXPECT_THAT(hud.Prompts, ElementsAre(TutorialPrompt::Drifting));
    EXPECT_TRUE(IsSlowed());
    drift = true;
    // Comparing the whole set also requires the Drifting prompt to be gone; the praise must stand
    // alone.
    ASSERT_TRUE(RunUntil([&] { return hud.Prompts == std::set{TutorialPrompt::NiceDrifting}; }));
    EXPECT_GT(Car().DriftingDuration, 1);
    EXPECT_FALSE(IsSlowed());
    Run(125);
    EXPECT_THAT(hud.Prompts, IsEmpty());
}

TEST_F(TutorialTest, StartsOnlyInATutorialRaceAndQuittingRestoresTime) {
    hud.IsTutorial = true;
    AddTutorial().StartAccelerationTutorial();
    EXPECT_FALSE(IsSlowed()) << "enabled without a race";

    throttle = false;
    StartRacing();
    TutorialEvents& tutorial = AddTutorial();
    // The flag is changed after the component was added, so the test shows that it counts at the
    // moment a lesson starts.
    hud.IsTutorial = false;
    tutorial.StartDriftTutorial();
    EXPECT_FALSE(IsSlowed());

    hud.IsTutorial = true;
    tutorial.StartDriftTutorial();
    ASSERT_TRUE(IsSlowed());
    Quit();
    // The time scale is shared by the whole engine, so a lesson broken off must not leave it
    // slowed for whatever runs next.
    EXPECT_FALSE(IsSlowed());
    EXPECT_THAT(hud.Prompts, IsEmpty());
}

}  // namespace
}  // namespace Brimvale
