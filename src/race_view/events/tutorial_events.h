#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Brimvale {

class BattlePlayer;

/// Teaches the throttle and the drift: at places that the track picks, it shows a prompt and slows the game down
/// until the player does what it says. Outside tutorial mode, and after the finish, nothing starts.
class TutorialEvents : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

    void StartAccelerationTutorial();
    /// The prompt goes in the next frame.
    void EndAccelerationTutorial() { acceleratingTutorialEnabled = false; }
    void StartDriftTutorial();
    void EndDriftingTutorial() { driftingTutorialEnabled = false; }
    /// Hides the prompts and restores time at once. A prompt that this cuts short cannot start again before its
    /// `End` operation has been called.
    void Reset();

    float SlowdownTimescale = 0.15f;
    float MinimumAccelerationTime = 10;  ///< Seconds of throttle after which its prompt stays away.
    float MinimumDriftingTime = 1;       ///< Seconds that a drift has to last.
    float NiceDriftingTime = 2;          ///< Seconds for which the praise shows.
    int ShowDriftingTutorialForLaps = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool MayStart() const;
    void SetSlowedDown(bool slowed) const;
    Engine::Coroutine RunAccelerationTutorial();
    Engine::Coroutine RunDriftingTutorial();
    Engine::Coroutine ShowNiceDrifting();

    std::shared_ptr<BattlePlayer> localPlayer;  ///< None when this was enabled outside a race.
    Engine::Subscription quitSubscription;
    float originalTimescale = 1;
    float niceDriftingTime = 0;
    bool acceleratingTutorialEnabled = false;
    bool driftingTutorialEnabled = false;
    bool niceDriftingEnabled = false;
};

}  // namespace Brimvale
