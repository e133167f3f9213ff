#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace Brimvale {

class VisualBattleState;

enum class TutorialPrompt { Acceleration, Drifting, NiceDrifting };

/// Everything flat that lies over a race: controls, gauges, minimap, trackers, name tags, prompts and the result.
/// The race view and the track's scripts reach the UI only through this.
class IRaceHud {
public:
    virtual ~IRaceHud() = default;

    /// Called once the road and the cars stand in the scene. `view` lives until `OnExit` has returned.
    virtual void OnEnter(VisualBattleState& view) = 0;
    /// Also leaves the result view if it was shown, and ends tutorial mode. The racers have left the race by now.
    virtual void OnExit() = 0;
    /// Once a frame, after the cars and the camera have moved.
    virtual void UpdateHUD(float deltaTime) = 0;
    /// On every change of the countdown; 0 or less is the start.
    virtual void ShowCountdown(int countdown) = 0;
    /// In the frame in which the race ends; from the next frame on, `TickResult` is called instead.
    virtual void ShowResult() = 0;
    virtual void TickResult() = 0;

    virtual void SetTrackerEnabled(std::string_view name, bool enabled) = 0;
    virtual void DisableAllTrackers() = 0;
    virtual void SetCountersVisible(bool visible) = 0;
    /// The local racer's time is up: its score stands, even if the run goes on for a moment.
    virtual void ShowTimeUp() = 0;

    /// Whether the coming or running race is the tutorial.
    virtual bool TutorialEnabled() const = 0;
    virtual void SetTutorialPromptActive(TutorialPrompt prompt, bool active) = 0;

    Engine::Event<> QuitBattleClicked;
    Engine::Event<> ResetCarClicked;
};

/// Shows a race bare.
class NullRaceHud : public IRaceHud {
public:
    void OnEnter(VisualBattleState& /*view*/) override {}
    void OnExit() override {}
    void UpdateHUD(float /*deltaTime*/) override {}
    void ShowCountdown(int /*countdown*/) override {}
    void ShowResult() override {}
    void TickResult() override {}
    void SetTrackerEnabled(std::string_view /*name*/, bool /*enabled*/) override {}
    void DisableAllTrackers() override {}
    void SetCountersVisible(bool /*visible*/) override {}
    void ShowTimeUp() override {}
    bool TutorialEnabled() const override { return false; }
    void SetTutorialPromptActive(TutorialPrompt /*prompt*/, bool /*active*/) override {}
};

}  // namespace Brimvale
