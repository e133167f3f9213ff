/*
 * The game runs here without its own presentation, and a race view is driven by hand on top of it,
 * with a HUD that only records calls. A change of game state marks the view for entry or takes it
 * out of the race, while each local input tick feeds in the throttle and drift set by the test.
 * Run steps the application first, then enters the view if that is due, then updates it. Local can
 * be used only after Start, since the view has no players before a race is entered.
 */
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/assets/fields.h"
#include "engine/scene/object_loader.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race/input/battle_input.h"
#include "race_view/i_race_hud.h"
#include "race_view/visual_battle_state.h"
#include "support/log_capture.h"

namespace Brimvale {

/// Remembers what it is told.
struct RecordingHud : NullRaceHud {
    void ShowCountdown(int countdown) override { Countdowns.push_back(countdown); }
    void ShowResult() override { ++ResultsShown; }
    void TickResult() override { ++ResultTicks; }
    void ShowTimeUp() override { ++TimeUps; }
    bool TutorialEnabled() const override { return IsTutorial; }
    void SetTutorialPromptActive(TutorialPrompt prompt, bool active) override {
        // Erasing first covers both cases: an inactive prompt is gone, and an active one is put
        // back as a single entry.
        Prompts.erase(prompt);
        if (active) Prompts.insert(prompt);
    }

    bool IsTutorial = false;
    std::vector<int> Countdowns;
    int ResultsShown = 0;
    int ResultTicks = 0;
    int TimeUps = 0;
    std::set<TutorialPrompt> Prompts;
};

/// The real game with the race view as its only presentation. No test may log an error.
class ShownRace : public testing::Test {
protected:
    ShownRace() {
        following = host.GetGame().GameState.OnStateChanged.Subscribe([this](State* state) {
            // A view still in a race leaves it before the new state is looked at, so going from
            // one race to another exits once and enters once.
            if (std::exchange(isEntered, false)) view.OnExit();
            // Entry is only noted here, in the middle of a state change. Run carries it out once
            // the step has returned.
            entryIsDue = state == &race;
        });
        driving = race.LocalInputTicked.Subscribe([this](IBattleInput& input) {
            input.SetAccelerate(throttle);
            input.SetBoost(throttle);
            input.SetDrift(drift);
        });
    }
    void TearDown() override { EXPECT_THAT(log.Errors, testing::IsEmpty()); }

    void Start(const std::string& car = "") {
        RequestRace(host, {.TrackID = "TRACK_CARROTVALLEY", .CarID = car});
        // The request is taken up while stepping, so one frame is needed before the view has
        // entered.
        Run(1);
    }
    void StartRacing() {
        Start();
        ASSERT_TRUE(RunUntil([&] { return race.BattleStarted(); }));
    }
    void Quit() {
        hud.QuitBattleClicked();
        ASSERT_TRUE(RunUntil([&] { return !isEntered; }));
    }

    void Run(int frames, float seconds = Engine::Application::kFrameSeconds) {
        while (frames-- > 0) {
            host.App().Step(seconds);
            if (std::exchange(entryIsDue, false)) {
                isEntered = true;
                view.OnEnter();
            }
            if (isEntered) view.VisualFrameUpdate(Engine::Time::DeltaTime());
        }
    }
    // A condition that already holds costs no frame. It may be asked more than once for the same
    // frame, so it should have no side effects.
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        while (!done() && frames-- > 0) Run(1);
        return done();
    }

    static Engine::GameObject& Add(const std::string& json) {
        return Engine::LoadObject(Engine::DataNode::Parse(json, "test.json"));
    }
    static std::size_t ObjectCount() {
        std::size_t count = 0;
        for (Engine::GameObject* root : Engine::Scene::Current().Roots()) root->ForEachInTree([&](auto&) { ++count; });
        return count;
    }
    BulletCarPhysics& Car() const { return *race.LocalPlayer().Car; }
    const VisualPlayer& Local() const { return view.Players().at(0); }

    // Built before host and destroyed after it, so errors logged while the game starts up are
    // caught as well.
    Testing::LogCapture log;
    GameHost host{{.Presentation = false}};
    BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
    VisualBattleState view{race, std::make_unique<RecordingHud>()};
    // The cast relies on the line above, which gave the view this very type. The view owns the
    // object, so the reference lasts as long as the view does.
    RecordingHud& hud = static_cast<RecordingHud&>(view.Hud());
    bool throttle = true;
    bool drift = false;

private:
    bool entryIsDue = false;
    bool isEntered = false;
    // Declared after everything their callbacks touch, the subscriptions are destroyed first and
    // cannot call into members that are already gone.
    Engine::Subscription following;
    Engine::Subscription driving;
};

}  // namespace Brimvale
