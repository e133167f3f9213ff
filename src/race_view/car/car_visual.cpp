/*
 * Mirrors a car's state into the animator on the same object, sending only what has changed. Set
 * compares new values with the stored ones, passes the differences on and then stores the lot.
 * Enabling the component sends the stored values again.
 */
#include "race_view/car/car_visual.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/game_object.h"

namespace Brimvale {

void CarVisual::Describe(Engine::Fields& f) {
    f("isPrimary", isPrimary);
}

void CarVisual::Awake() {
    carAnimator = Object().GetComponent<Engine::Animator>();
}

void CarVisual::OnEnable() {
    // Nothing differs from itself, so without the flag Push would send nothing here. The animator
    // gets every value Push knows, whatever it held before.
    if (carAnimator) Push(values, /*unchangedToo=*/true);
}

void CarVisual::Set(const Values& next) {
    if (!carAnimator) return;
    Push(next, /*unchangedToo=*/false);
    // The position is the one value sent as an integer, so it is handled apart from Push.
    if (next.RacePosition != values.RacePosition) carAnimator->SetInteger("RacePosition", next.RacePosition);
    // This has to come last, since the comparisons above need the old values.
    values = next;
}

void CarVisual::Push(const Values& next, bool unchangedToo) {
    // Flags and whole numbers go out as floats too: true arrives as 1 and false as 0.
    const auto push = [&](Engine::ParameterId parameter, auto Values::*member) {
        if (unchangedToo || next.*member != values.*member) {
            carAnimator->SetFloat(parameter, static_cast<float>(next.*member));
        }
    };
    push("IsGasOn", &Values::IsAccelerating);
    push("TransmissionFactor", &Values::TransmissionFactor);
    push("IsBrakeOn", &Values::IsBraking);
    push("IsDriftOn", &Values::IsDrifting);
    push("IsDriftCharging", &Values::IsDriftCharging);
    push("DriftDirection", &Values::DriftDirection);
    push("DriftChargeAmount", &Values::DriftChargeAmount);
    push("CycleOffset", &Values::CycleOffset);
    push("IsMidAir", &Values::IsMidAir);
    push("FlightDuration", &Values::FlightDuration);
    push("OnRoadDuration", &Values::OnRoadDuration);
    push("Countdown", &Values::Countdown);
    push("IsRaceFinished", &Values::IsRaceFinished);
    push("IsInWheelieMode", &Values::IsInWheelieMode);
    push("IsStartingWheelie", &Values::IsStartingWheelie);
    push("IsStoppingWheelie", &Values::IsStoppingWheelie);
}

}  // namespace Brimvale
