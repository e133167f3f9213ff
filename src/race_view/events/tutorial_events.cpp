/*
 * Teaches accelerating and drifting by showing prompts and slowing time until the local player
 * does what is asked. Each lesson is a coroutine that looks at the car once a frame for as long as
 * its flag is set. Both write the same time scale, so the acceleration lesson gives way while the
 * drifting flag is set. `Reset` hides the prompts and, in tutorial mode, restores time and stops
 * the coroutines.
 */
#include "race_view/events/tutorial_events.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race_view/i_race_hud.h"
#include "race_view/visual_battle_state.h"

namespace Brimvale {
namespace {

bool IsTutorialMode() {
    const VisualBattleState* view = VisualBattleState::Instance();
    return view && view->Hud().TutorialEnabled();
}

void Show(TutorialPrompt prompt, bool active) {
    if (const VisualBattleState* view = VisualBattleState::Instance())
        view->Hud().SetTutorialPromptActive(prompt, active);
}

}  // namespace

void TutorialEvents::Describe(Engine::Fields& f) {
    f("SlowdownTimescale", SlowdownTimescale);
    f("MinimumAccelerationTime", MinimumAccelerationTime);
    f("MinimumDriftingTime", MinimumDriftingTime);
    f("NiceDriftingTime", NiceDriftingTime);
    f("ShowDriftingTutorialForLaps", ShowDriftingTutorialForLaps);
    f.Operation("StartAccelerationTutorial", this, &TutorialEvents::StartAccelerationTutorial);
    f.Operation("EndAccelerationTutorial", this, &TutorialEvents::EndAccelerationTutorial);
    f.Operation("StartDriftTutorial", this, &TutorialEvents::StartDriftTutorial);
    f.Operation("EndDriftingTutorial", this, &TutorialEvents::EndDriftingTutorial);
    f.Operation("Reset", this, &TutorialEvents::Reset);
}

void TutorialEvents::OnEnable() {
    // Has to be read before a lesson slows time, since this is the value that
    // `SetSlowedDown(false)` restores.
    originalTimescale = Engine::Time::TimeScale();
    const VisualBattleState* view = VisualBattleState::Instance();
    // Leaves `localPlayer` empty, and `MayStart` then refuses both lessons.
    if (!view || view->Race().Players().empty()) return;
    localPlayer = view->Race().Players().front();
    quitSubscription = view->Hud().QuitBattleClicked.Subscribe([this] { Reset(); });
}

void TutorialEvents::OnDisable() {
    // Comes before `localPlayer` is dropped, because the coroutines it stops dereference it.
    Reset();
    quitSubscription.Reset();
    localPlayer.reset();
}

void TutorialEvents::StartAccelerationTutorial() {
    if (MayStart() && !acceleratingTutorialEnabled) StartCoroutine(RunAccelerationTutorial());
}

void TutorialEvents::StartDriftTutorial() {
    // With a limit of 2, the lesson may start after 0 or 1 completed laps, but not after 2.
    if (MayStart() && !driftingTutorialEnabled && localPlayer->LapsCompleted() < ShowDriftingTutorialForLaps) {
        StartCoroutine(RunDriftingTutorial());
    }
}

void TutorialEvents::Reset() {
    Show(TutorialPrompt::Acceleration, false);
    Show(TutorialPrompt::Drifting, false);
    Show(TutorialPrompt::NiceDrifting, false);
    // Lessons start only in tutorial mode, so outside it the time scale is left to whatever else
    // has set it.
    if (!IsTutorialMode()) return;
    SetSlowedDown(false);
    StopAllCoroutines();
}

bool TutorialEvents::MayStart() const {
    // The order matters: `IsTutorialMode` is true only if there is a view, which the last test
    // dereferences.
    return localPlayer && IsTutorialMode() && !VisualBattleState::Instance()->Race().BattleFinished();
}

void TutorialEvents::SetSlowedDown(bool slowed) const {
    Engine::Time::SetTimeScale(slowed ? SlowdownTimescale : originalTimescale);
}

Engine::Coroutine TutorialEvents::RunAccelerationTutorial() {
    acceleratingTutorialEnabled = true;
    float acceleratedTime = 0;
    while (acceleratingTutorialEnabled) {
        const bool isAccelerating = localPlayer->Car->IsAccelerating;
        Show(TutorialPrompt::Acceleration, !isAccelerating && !driftingTutorialEnabled);
        // The drifting prompt has the say over time while it runs.
        if (!driftingTutorialEnabled) {
            SetSlowedDown(!isAccelerating);
            // Adds up over separate presses. With a minimum of 2 seconds, 1.5 and later 0.6 make
            // 2.1 and end the lesson. Time spent while the drifting lesson runs does not count.
            if (isAccelerating) acceleratedTime += Engine::Time::DeltaTime();
        }
        co_await Engine::NextFrame();
        if (acceleratedTime > MinimumAccelerationTime) acceleratingTutorialEnabled = false;
    }
    Show(TutorialPrompt::Acceleration, false);
    Show(TutorialPrompt::Drifting, false);
    SetSlowedDown(false);
}

Engine::Coroutine TutorialEvents::RunDriftingTutorial() {
    driftingTutorialEnabled = true;
    while (driftingTutorialEnabled) {
        const BulletCarPhysics& car = *localPlayer->Car;
        const bool onGround = car.WheelsTouchingGround >= BulletCarPhysics::NumWheels;
        if (onGround && car.DriftingDuration > MinimumDriftingTime) {
            driftingTutorialEnabled = false;
            // Runs as a coroutine of its own, so the prompt and the slow motion below end without
            // waiting for the praise.
            StartCoroutine(ShowNiceDrifting());
            break;
        }
        // Time is slow only while the car is on all its wheels and not drifting. With a minimum of
        // 1 second, a drift of 0.4 runs at normal speed with the prompt still up, and one of 1.1
        // ends the lesson.
        const bool waitsForDrift = onGround && car.DriftingDuration <= 0;
        if (waitsForDrift) Show(TutorialPrompt::Drifting, true);
        SetSlowedDown(waitsForDrift);
        co_await Engine::NextFrame();
    }
    Show(TutorialPrompt::Drifting, false);
    SetSlowedDown(false);
}

Engine::Coroutine TutorialEvents::ShowNiceDrifting() {
    // Set back before the check, so a second call while the praise is up prolongs it and returns.
    // With 3 seconds to show and a second call after 2, it stays for about 5.
    niceDriftingTime = 0;
    if (std::exchange(niceDriftingEnabled, true)) co_return;
    Show(TutorialPrompt::NiceDrifting, true);
    while (niceDriftingTime < NiceDriftingTime) {
        co_await Engine::NextFrame();
        niceDriftingTime += Engine::Time::DeltaTime();
    }
    Show(TutorialPrompt::NiceDrifting, false);
    niceDriftingEnabled = false;
}

}  // namespace Brimvale
