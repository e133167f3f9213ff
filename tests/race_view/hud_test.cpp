/*
 * Plays scripted fingers, mouse and keys into hosted races and compares what the race display then
 * shows with the state of the race. Most cases run on the HudRace fixture: they start a race,
 * advance it with Play, RunUntil or single steps, and read labels, fills and screen rectangles
 * back through hub. Within a case the race and any held input carry over from one step to the
 * next, so the order of steps matters. A race is left with QuitBattleClicked and a short wait
 * before the next one starts. Name tag spacing and the mini map's size are plain calculations,
 * checked on numbers alone.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hud_race.h"
#include "items/item.h"
#include "race/input/battle_input.h"
#include "race_view/hud/battle_screen.h"
#include "race_view/hud/mini_map.h"
#include "race_view/hud/name_tag_spacing.h"
#include "race_view/hud/stunt_reason_ticker.h"
#include "services/backend/backend_time.h"
#include "widgets/common/touch_button.h"

namespace Brimvale {
namespace {

TEST_F(HudRace, FingersMouseAndKeysGiveTheSameCommands) {
    // With nothing pressed the car still accelerates, so this is the value that a full release has
    // to return to.
    constexpr int kCruise = IBattleInput::AccelerateBit;
    constexpr int kGas = kCruise | IBattleInput::BoostBit;
    constexpr int kDrift = kGas | IBattleInput::DriftBit;
    // The steps build on one another: each expected value is what the inputs still held give
    // together. Releasing Gas while Brake is down leaves only DecelerateBit, and releasing Brake
    // then brings back kCruise. Moving or dropping a row changes what the later rows mean.
    const std::pair<const char*, int> steps[] = {
        {"hold Gas", kGas},
        {"tap Controls/Boost", kGas},
        {"hold Brake", kDrift},
        {"drag Brake -100 0", kDrift | IBattleInput::DriftLeftBit},
        {"drag Brake 400 0", kDrift | IBattleInput::DriftRightBit},
        {"release Gas", IBattleInput::DecelerateBit},
        {"release Brake", kCruise},
        // One pointer.
        {"hold Gas\ndrag Gas 0 -190", kDrift},
        {"drag Gas 0 190", kGas},
        {"release Gas", kCruise},
        {"hold Up\nhold Space", kDrift},
        {"release Up\nrelease Space", kCruise},
        {"hold ShiftDown", kCruise | IBattleInput::DownShiftBit},
        {"release ShiftDown", kCruise},
    };
    StartRacing();
    for (const auto& [script, controls] : steps) {
        Play(script);
        // The whole bit set is compared, so a left-over bit fails a step just as a missing one
        // does.
        EXPECT_EQ(Racer().Input->Current, controls) << script;
    }
}

TEST_F(HudRace, ItemButtonsRechargeFireAndShowLocks) {
    StartRacing();
    const Item::Item& item = *Racer().Items.at(0);
    // The wait ends on the first frame with less than a quarter of the cooldown left. The fill
    // shows the part already recharged, 1 - 1/4 = 0.75, and the tolerance covers the bit of the
    // frame that ran past it.
    ASSERT_TRUE(host.RunUntil([&] { return item.CoolDownRemainingSecs < item.CoolDownSecs / 4; }, 60));
    EXPECT_NEAR(hub.ItemButtons[0].Fill->FillAmount, 0.75f, 0.01f);
    // The tap has to wait for a full button, since the item is still recharging until then.
    ASSERT_TRUE(host.RunUntil([&] { return hub.ItemButtons[0].Fill->FillAmount >= 1; }, 60));
    Play("tap Item1");
    EXPECT_TRUE(item.IsActive);

    ASSERT_TRUE(Racer().IsItemLocked(1));
    EXPECT_TRUE(hub.ItemButtons[1].LockedOverlay->ActiveSelf());
    EXPECT_EQ(hub.ItemButtons[1].Fill->FillAmount, 0);
}

// Buttons are numbered from 1 in scripts and from 0 in the events, so a tap on Item2 is heard as
// slot 1.
TEST_F(HudRace, AHeldItemGetsAButtonThatReportsTheReleaseForOneRaceOnly) {
    // Taken before either race, so the last check looks at the same object that the first race
    // gave its TouchButton.
    const Engine::GameObject& root = *hub.ItemButtons[1].RootObject;
    std::string heard;
    const auto down = hub.ItemButtonDown.Subscribe([&](int slot) { heard += "down" + std::to_string(slot); });
    const auto up = hub.ItemButtonUp.Subscribe([&](int slot) { heard += "up" + std::to_string(slot); });
    Start("TRACK_FREEWAYFEVER", "CAR_HAYMAKER");
    Play("tap Item2");
    // The exchange also empties the record, so the second race's check hears only its own tap.
    EXPECT_EQ(std::exchange(heard, ""), "down1up1");

    Start("TRACK_FREEWAYFEVER");
    Play("tap Item2");
    EXPECT_EQ(heard, "down1");
    EXPECT_FALSE(root.GetComponent<TouchButton>());
}

TEST_F(HudRace, ItemsBeyondTheLastButtonAreLeftOut) {
    // Shortened before the race starts, so that the race has to fit its items to the buttons there
    // are. The first button's name shows that the remaining ones are still set up.
    hub.ItemButtons.pop_back();
    Start("TRACK_FREEWAYFEVER");
    Play("wait 0.1");
    EXPECT_EQ(hub.ItemButtons[0].Text->Text(), "Boost");
}

TEST_F(HudRace, TheDashboardFollowsTheRace) {
    StartRacing();
    const Autopilot pilot(race);
    ASSERT_TRUE(host.RunUntil([&] { return Racer().LapsCompleted() == 1; }, 60));
    const BulletCarPhysics& car = *Racer().Car;
    // The counter shows the lap being driven, completed laps plus one: 1 completed of 3 reads 2/3.
    // At the finish it stops at 3/3 instead of going on to 4/3.
    EXPECT_EQ(hub.battleLapCounterValue->Text(), "2/3");
    // CurrentRacePosition counts from 0, the display from 1.
    EXPECT_EQ(std::stoi(hub.battleRacePosition->Text()), Racer().CurrentRacePosition + 1);
    // 2.237 turns metres per second into miles per hour: 40 m/s is about 89.5. The label holds a
    // whole number, hence the tolerance of 1.
    EXPECT_NEAR(std::stoi(hub.SpeedMPH->Text()), car.CarSpeedMetersPerSec() * 2.237f, 1);
    // The y of the arrow's right axis is the sine of its angle. That angle falls from 445 degrees
    // (the same as 85) at 0 RPM to 310 at the redline, so the needle sweeps 135 degrees clockwise.
    EXPECT_NEAR(hub.SpeedometerArrow->Right().y, std::sin(glm::radians(445 - 135 * car.RPM / car.RedlineRPM)), 0.001f);
    EXPECT_EQ(std::stoi(hub.stuntPointsText->Text()), Racer().StuntPointsTotal());
    EXPECT_EQ(hub.battleInputTexts.at(0)->Tint.a, 0);

    ASSERT_TRUE(host.RunUntil([&] { return race.BattleFinished(); }, 120));
    EXPECT_EQ(hub.battleLapCounterValue->Text(), "3/3");
}

TEST_F(HudRace, TheLapCounterOfANewRaceStartsAtItsOwnLapCount) {
    // Quitting before the first lap leaves the count of completed laps as the next race starts.
    StartRacing("TRACK_FREEWAYFEVER");
    EXPECT_EQ(hub.battleLapCounterValue->Text(), "1/3");
    hub.QuitBattleClicked();
    Play("wait 0.2");

    Start("TRACK_JURASSICTRACK");
    // No lap is completed in either race, so a counter redrawn only when that count changes would
    // still read 1/3 here.
    EXPECT_EQ(hub.battleLapCounterValue->Text(), "1/2");
}

TEST_F(HudRace, StuntReasonsTakeTurnsAndHurryWhileOthersWait) {
    Start("TRACK_FREEWAYFEVER");
    // Clears whatever the start of the race gave, so that the ticker has just the three reasons
    // below to tell.
    Racer().ResetStuntPointsGained();
    for (const char* reason : {"A", "A", "B"}) Racer().AddStuntPoints(1, reason);
    StuntReasonTicker ticker;
    std::map<std::string, int> framesShown;
    for (int frame = 0; frame < 300; ++frame) {
        // Turns the frame number into backend ticks at 60 frames a second, so frame 30 lies half a
        // second in.
        ticker.Update(Racer(), frame * BackendTime::TicksPerSecond / 60);
        ++framesShown[ticker.Reason()];
    }
    // Both tellings of A add to one entry, and together they take less than half a second because
    // something is waiting behind each of them.
    EXPECT_THAT(framesShown["A"], testing::AllOf(testing::Gt(10), testing::Lt(30)));
    // Nothing waits behind B, so it gets the full time: 180 frames, or 3 seconds. The 300 frames
    // of the loop outlast all three, which leaves the ticker empty at the end.
    EXPECT_EQ(framesShown["B"], 180);
    EXPECT_EQ(ticker.Reason(), "");
}

// A reason that another part of the display told as it came in stays unsaid, although its turn comes after that
// telling is over; what came in before or after is said as usual.
TEST_F(HudRace, AStuntToldElsewhereAsItCameInIsNotToldAgain) {
    Start("TRACK_FREEWAYFEVER");
    Racer().ResetStuntPointsGained();
    StuntReasonTicker ticker;
    bool landingWordsUp = false;
    const auto toldElsewhere = [&](const std::string& reason) { return landingWordsUp && reason == "Landing"; };
    std::map<std::string, int> framesShown;
    Racer().AddStuntPoints(1, "Drift");
    for (int frame = 0; frame < 900; ++frame) {
        // Set before the reasons are added and before the ticker updates, so the Landing of frame
        // 10 comes in while toldElsewhere answers true. The one of frame 400 comes in long after
        // the window has closed at frame 30.
        landingWordsUp = frame >= 10 && frame < 30;
        if (frame == 10) {
            Racer().AddStuntPoints(1, "Landing");
            Racer().AddStuntPoints(1, "Back flip");
        }
        if (frame == 400) Racer().AddStuntPoints(1, "Landing");
        ticker.Update(Racer(), frame * BackendTime::TicksPerSecond / 60, toldElsewhere);
        ++framesShown[ticker.Reason()];
    }
    EXPECT_GT(framesShown["Drift"], 0);
    EXPECT_GT(framesShown["Back flip"], 0);
    // Both landings would count in this one entry, so exactly one full telling of 180 frames means
    // that the first was left out.
    EXPECT_EQ(framesShown["Landing"], 180) << "only the landing that came in once the words had gone";
}

TEST_F(HudRace, QuittingAtAnyMomentLeavesNothingForTheNextRace) {
    // Describes a race at a fixed moment, 5.2 seconds after its start, so that two descriptions
    // differ only by what an earlier race left behind.
    const auto startAndDescribe = [&] {
        Start("TRACK_SALTFLATS");
        Play("wait 1");
        // Drops what was written during the start and the first second; the description begins
        // with the dump that follows.
        dumped.str("");
        Play("dump\nwait 4.2");
        hub.battle->Object().ForEachInTree([&](Engine::GameObject& object) {
            if (object.ActiveInHierarchy()) dumped << object.Path() << object.Components().size() << '\n';
        });
        // These values live outside the battle's object tree, so the walk above would not show a
        // camera, a slowed clock or a held control left over from a race.
        dumped << "cameras " << Engine::Camera::AllActive().size() << ", time scale " << Engine::Time::TimeScale()
               << ", controls " << int{Racer().Input->Current} << ", tutorial " << hub.TutorialEnabled;
        return dumped.str();
    };
    // Has to be taken before any race is broken off, as it is the standard for all the rounds
    // below.
    const std::string fresh = startAndDescribe();
    // Several scripts hold inputs and do not release them, so the race is quit with fingers and
    // keys still down.
    const std::pair<const char*, const char*> moments[] = {
        {"TRACK_COINCOAST", "wait 0.1"},
        {"TRACK_FREEWAYFEVER", "wait-text \"Step on the gas\""},
        {"TRACK_FREEWAYFEVER", "hold Gas\nwait-text \"Drift through\" 60\nhold Brake\nwait-text \"Nice drift\""},
        {"TRACK_COINCOAST", "wait-text Tokens\nhold Drift\nhold ShiftUp\nwait 3"},
        {"TRACK_CANYONLEAP", "hold Gas\nwait-text \" m\" 60"},
        {"TRACK_CANYONLEAP", "hold Gas\nwait-text Finish 60"},
        {"TRACK_CANYONLEAP", "hold Gas\nwait-text Continue 60"},
    };
    for (const auto& [track, script] : moments) {
        SCOPED_TRACE(script);
        // Ends the race that startAndDescribe left running, either the fresh one or that of the
        // previous round.
        hub.QuitBattleClicked();
        Play("wait 0.2");
        // The description prints this flag too, so it must be back at its fresh value by the time
        // the next one is taken.
        hub.TutorialEnabled = true;
        Start(track);
        Play(script);
        hub.QuitBattleClicked();
        Play("wait 0.2");
        // Lets go of what the script still holds; otherwise it would steer the next race and show
        // up in its description.
        Engine::Input::Current().ReleaseEverything();
        EXPECT_EQ(startAndDescribe(), fresh);
    }
}

// A track with a start panel of its own shows that one, and none of its kind's; the others of the kind show the kind's.
TEST_F(HudRace, TheStartPanelIsTheTracksOwnOrElseItsKinds) {
    for (const auto& [track, panel] : {std::pair{"TRACK_MINUTEDASH", "MinuteInfo"},
                                       {"TRACK_SALTFLATS", "DistanceInfo"},
                                       {"TRACK_FREEWAYFEVER", "RaceInfo"}}) {
        SCOPED_TRACE(track);
        Start(track);
        // The panels are looked at within the last three seconds of the countdown, before the race
        // begins.
        ASSERT_TRUE(host.RunUntil([&] { return race.Countdown() > 0 && race.Countdown() < 3; }, 10));
        std::vector<std::string> shown;
        for (const MenuManager::TrackStartInfo& info : hub.trackStartInfos) {
            if (info.InfoContainer->ActiveInHierarchy()) shown.push_back(info.InfoContainer->Name);
        }
        // ElementsAre wants exactly this one name, so a second panel left on fails as well as a
        // missing one.
        EXPECT_THAT(shown, testing::ElementsAre(panel));
        hub.QuitBattleClicked();
        Play("wait 0.2");
    }
}

TEST_F(HudRace, EachLessonsSpotlightSitsOnItsPedal) {
    hub.TutorialEnabled = true;
    Start("TRACK_FREEWAYFEVER");
    const Engine::GameObject& hud = hub.battle->Object();
    // Measures between the centres of the two rectangles, so a spotlight may be larger than its
    // pedal and still pass.
    const auto offset = [&](std::string_view spotlight, std::string_view pedal) {
        const Engine::GameObject* controls = hud.FindDescendant("Controls");
        return glm::length(Engine::Ui::ScreenRectOf(*hud.FindDescendant(spotlight)).Center() -
                           Engine::Ui::ScreenRectOf(*controls->Find(pedal)).Center());
    };
    Play("wait-text \"Step on the gas\"");
    EXPECT_LT(offset("AtGas", "Gas"), 1);
    Play("hold Gas\nwait-text \"Drift through\" 60");
    EXPECT_LT(offset("AtBrake", "Brake"), 1);
}

TEST(NameTagSpacing, OfTagsThatMeetTheNearerStaysAndTheOtherRisesOrMakesWay) {
    using Place = NameTagSpacing::Place;
    using Spot = NameTagSpacing::Spot;
    // Tags 100 x 30 at y 100, with a gap of 10; those that may rise go up to 60.
    const auto at = [](float left, float depth, bool shown, float lift = 0, float maxLift = 0) {
        // Area is the place of the tag before any lift, and Lift says how far up it is now. With
        // MaxLift at 0 a tag cannot rise, so one that meets a nearer tag has to go.
        return Place{.Area = Engine::Rect::FromSize({left, 100}, {100, 30}),
                     .Depth = depth,
                     .Shown = shown,
                     .Gap = 10,
                     .Lift = lift,
                     .MaxLift = maxLift};
    };
    const Spot stays{true, 0};
    const Spot gone{false, 0};
    // The first tag often spans x 0 to 100. A tag at 105 is 5 away, inside the gap of 10; one at
    // 111 is clear. To come back or to come down takes twice the gap: 115 leaves 15 and is not
    // enough, 121 leaves 21 and is. This keeps a tag near the limit from flickering. A rise is the
    // height plus the gap, 30 + 10 = 40, and 80 over two tags.
    const struct {
        const char* Case;
        std::vector<Place> Places;
        std::vector<Spot> Spots;
    } cases[] = {
        {"apart", {at(0, 20, true), at(200, 10, true)}, {stays, stays}},
        {"overlapping, the farther listed first", {at(50, 30, true), at(0, 12, true)}, {gone, stays}},
        {"a tag that made way does not block",
         {at(0, 10, true), at(80, 20, true), at(170, 30, true)},
         {stays, gone, stays}},
        {"within its gap", {at(0, 10, true), at(105, 20, true)}, {stays, gone}},
        {"clear by its gap", {at(0, 10, true), at(111, 20, true)}, {stays, stays}},
        {"on its way back, clear by less than twice its gap", {at(0, 10, true), at(115, 20, false)}, {stays, gone}},
        {"on its way back, clear by twice its gap", {at(0, 10, true), at(121, 20, false)}, {stays, stays}},
        {"a nearer tag that comes back wins", {at(60, 30, true), at(0, 10, false)}, {gone, stays}},
        {"the farther rises clear of the nearer", {at(0, 10, true), at(50, 20, true, 0, 60)}, {stays, {true, 40}}},
        {"and over two, higher still",
         {at(0, 10, true), at(50, 20, true, 0, 60), at(30, 30, true, 0, 100)},
         {stays, {true, 40}, {true, 80}}},
        {"one that would rise too far makes way", {at(0, 10, true), at(50, 20, true, 0, 30)}, {stays, gone}},
        {"risen, it stays up while it is not twice its gap clear below",
         {at(0, 10, true), at(115, 20, true, 40, 60)},
         {stays, {true, 40}}},
        {"and comes down once it is", {at(0, 10, true), at(121, 20, true, 40, 60)}, {stays, stays}},
    };
    for (const auto& [name, places, spots] : cases) {
        // Spots come back in the order of the places given, although depth decides which tag wins.
        EXPECT_EQ(NameTagSpacing::Arrange(places), spots) << name;
    }

    // A part of the display kept clear, 100 x 30 at (0, 40): 30 above a tag at the left.
    const Engine::Rect keptClear[] = {Engine::Rect::FromSize({0, 40}, {100, 30})};
    EXPECT_EQ(NameTagSpacing::Arrange(std::vector{at(0, 10, true)}, keptClear), std::vector{stays});
    // Being allowed to rise is no reason to: the tag is 30 below the part kept clear, more than
    // its gap of 10, so it stays down.
    EXPECT_EQ(NameTagSpacing::Arrange(std::vector{at(0, 10, true, 0, 60)}, keptClear), std::vector{stays});
    Place nearIt = at(0, 10, true);
    // Moved up by 25, the tag starts at y 75, only 5 below the kept part, which ends at 70.
    nearIt.Area = nearIt.Area.Moved({0, -25});
    EXPECT_EQ(NameTagSpacing::Arrange(std::vector{nearIt}, keptClear), std::vector{gone}) << "within its gap of it";
    // To clear the nearer tag the second would rise by 40 to y 60 to 90, which runs into the kept
    // part at 40 to 70.
    EXPECT_EQ(NameTagSpacing::Arrange(std::vector{at(0, 10, true), at(50, 20, true, 0, 60)}, keptClear),
              (std::vector{stays, gone}))
        << "rising would take it there";
}

TEST_F(HudRace, NameTagsOfABunchedFieldNeverCoverOneAnother) {
    StartRacing("TRACK_CARROTVALLEY");
    const Autopilot pilot(race);
    int framesWithATagRisen = 0;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        host.App().Step();
        std::vector<Engine::Rect> shown;
        for (const Engine::Ui::Canvas* canvas : Engine::Scene::Current().FindAll<Engine::Ui::Canvas>()) {
            if (!canvas->World || !canvas->ToPixels() || !canvas->Object().ActiveInHierarchy()) continue;
            const auto* fade = canvas->Object().GetComponent<Engine::Ui::CanvasGroup>();
            ASSERT_NE(fade, nullptr);
            // A tag that is still fading may overlap others; only those shown in full are held to
            // the rule.
            if (fade->Alpha < 1) continue;
            // Adds one for each risen tag. The check after the loop needs this above zero, as a
            // field that never bunched up would prove nothing.
            framesWithATagRisen += canvas->Object().FindDescendant("Riser")->LocalPosition() != Engine::Vec3(0);
            const Engine::Rect plate = Engine::Ui::ScreenRectOf(*canvas->Object().FindDescendant("Plate"));
            // Compares with the plates already seen in this frame, so each pair is tested once.
            for (const Engine::Rect& other : shown)
                ASSERT_TRUE(plate.Intersection(other).IsEmpty()) << "frame " << frame;
            shown.push_back(plate);
        }
    }
    EXPECT_GT(framesWithATagRisen, 0);
}

// On the tutorial's grid one rival stands behind another, and its name rises over the nearer one's: every rival's
// name can be read as the race starts.
TEST_F(HudRace, EveryRivalsNameShowsOnTheGrid) {
    hub.TutorialEnabled = true;
    Start("TRACK_FREEWAYFEVER");
    ASSERT_TRUE(host.RunUntil([&] { return race.Countdown() > 0 && race.Countdown() < 4; }, 10));
    Play("wait 0.5");
    std::vector<Engine::Rect> plates;
    for (const Engine::Ui::Canvas* canvas : Engine::Scene::Current().FindAll<Engine::Ui::Canvas>()) {
        if (!canvas->World || !canvas->ToPixels() || !canvas->Object().ActiveInHierarchy()) continue;
        EXPECT_EQ(canvas->Object().GetComponent<Engine::Ui::CanvasGroup>()->Alpha, 1);
        plates.push_back(Engine::Ui::ScreenRectOf(*canvas->Object().FindDescendant("Plate")));
    }
    // One less than the field, because the player's own car carries no tag.
    EXPECT_EQ(plates.size(), race.Players().size() - 1);
    for (std::size_t a = 0; a < plates.size(); ++a) {
        for (std::size_t b = a + 1; b < plates.size(); ++b) EXPECT_TRUE(plates[a].Intersection(plates[b]).IsEmpty());
    }
}

// A rival at the side of the picture keeps its name whole on screen, no name covers the stunt ticker while it tells
// of a stunt, and none that shows in full covers a control or a gauge.
TEST_F(HudRace, NameTagsStayWholeOnScreenAndOffTheStuntTicker) {
    StartRacing("TRACK_CARROTVALLEY");
    const Autopilot pilot(race);
    // The plates are measured in pixels, so the canvas size in units is converted before the two
    // are compared.
    const Engine::Rect screen =
        Engine::Ui::Canvas::UnitsToPixels().Apply(Engine::Rect{{0, 0}, Engine::Ui::Canvas::ScreenSizeInUnits()});
    const Engine::Ui::Label& ticker = *hub.stuntPointsReasonText;
    std::set<std::string> keptClear;
    for (const ObjectRef& control : hub.nameTagsKeptClearOf) keptClear.insert(control ? control->Name : "");
    // Guards the loop below: with an empty or shortened list, the check against controls would
    // pass without testing them.
    EXPECT_THAT(keptClear, testing::IsSupersetOf({"Boost", "Items", "Speedometer", "Map", "TimeReadout"}));
    int framesWithATagAtTheEdge = 0;
    int framesWithTheTickerTelling = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        host.App().Step();
        const bool telling = ticker.Object().ActiveInHierarchy() && !ticker.Text().empty();
        framesWithTheTickerTelling += telling;
        for (const Engine::Ui::Canvas* canvas : Engine::Scene::Current().FindAll<Engine::Ui::Canvas>()) {
            if (!canvas->World || !canvas->ToPixels() || !canvas->Object().ActiveInHierarchy()) continue;
            // Tags that are partly faded in still have to stay on screen and off the ticker; only
            // wholly invisible ones are passed over.
            if (canvas->Object().GetComponent<Engine::Ui::CanvasGroup>()->Alpha <= 0) continue;
            const Engine::Rect plate = Engine::Ui::ScreenRectOf(*canvas->Object().FindDescendant("Plate"));
            const Engine::Vec3 car = Engine::Camera::Main()->WorldToScreen(canvas->Object().Position());
            // Asked only while the tag's own point lies in the picture, since the tag of a car out
            // of view may be cut off.
            if (screen.Contains(Engine::Vec2(car))) {
                framesWithATagAtTheEdge += plate.Min.x < screen.Min.x + 100 || plate.Max.x > screen.Max.x - 100;
                // The intersection equals the plate only if no part of it sticks out of the
                // screen.
                ASSERT_EQ(plate.Intersection(screen), plate) << "frame " << frame;
            }
            if (telling) {
                ASSERT_TRUE(plate.Intersection(Engine::Ui::ScreenRectOf(ticker.Object())).IsEmpty())
                    << "frame " << frame;
            }
            if (canvas->Object().GetComponent<Engine::Ui::CanvasGroup>()->Alpha < 1) continue;
            for (const ObjectRef& control : hub.nameTagsKeptClearOf) {
                ASSERT_TRUE(control);
                ASSERT_TRUE(plate.Intersection(Engine::Ui::ScreenRectOf(*control)).IsEmpty())
                    << "frame " << frame << " over " << control->Name;
            }
        }
    }
    EXPECT_GT(framesWithATagAtTheEdge, 0);
    EXPECT_GT(framesWithTheTickerTelling, 0);
}

TEST(MiniMap, ThePictureHasAUsableSizeForAnyTrack) {
    // The longer side is limited to 512 and the shape kept: 1020 x 320 gives 512 x 160.6, which
    // becomes 160. Sides come out as multiples of 8, so 22 and 23 both become 24, and a very
    // narrow track still gets 8 rather than the 0.5 its scale would give.
    const std::pair<Engine::Vec2, glm::ivec2> cases[] = {
        {{320, 120}, {320, 120}}, {{1020, 320}, {512, 160}}, {{22, 23}, {24, 24}}, {{20, 20000}, {8, 512}}};
    for (const auto& [meters, pixels] : cases) EXPECT_EQ(SolveMinimapTextureDimensions(meters), pixels);
}

TEST_F(HudRace, WithoutARoadThereIsNoMiniMap) {
    // Counted beforehand, so cameras that already exist do not matter. The map is still alive at
    // the second count, so one it had made would show.
    const std::size_t cameras = Engine::Camera::AllActive().size();
    const MiniMap map(*hub.MiniMapImage, {}, {});
    EXPECT_FALSE(hub.MiniMapImage->Picture);
    EXPECT_EQ(Engine::Camera::AllActive().size(), cameras);
}

}  // namespace
}  // namespace Brimvale
