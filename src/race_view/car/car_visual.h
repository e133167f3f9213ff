#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Brimvale {

/// Tells the animator on its object what the car is doing.
class CarVisual : public Engine::Component {
public:
    /// The animator's parameters have the same names, except where noted.
    struct Values {
        bool IsAccelerating = false;  ///< "IsGasOn"
        float TransmissionFactor = 0;
        bool IsBraking = false;   ///< "IsBrakeOn"
        bool IsDrifting = false;  ///< "IsDriftOn"
        bool IsDriftCharging = false;
        float DriftChargeAmount = 0;  ///< Signed like the direction.
        float DriftDirection = 0;     ///< -1, 0 or 1.
        float CycleOffset = 0;        ///< Drawn once for each car, so that idle animations are not in step.
        bool IsMidAir = false;
        float FlightDuration = 0;  ///< Seconds.
        float OnRoadDuration = 0;  ///< Seconds.
        int Countdown = 0;
        bool IsRaceFinished = false;   ///< Only in the frame in which the race ends.
        int RacePosition = 0;          ///< From 1, and only in that frame.
        bool IsInWheelieMode = false;  ///< Despite its name: the car is *not* going into or out of a wheelie.
        bool IsStartingWheelie = false;
        bool IsStoppingWheelie = false;
    };

    void Describe(Engine::Fields& f) override;
    /// The one that the orbit camera circles, and that item effects can hang from.
    bool IsPrimary() const { return isPrimary; }

    const Values& Current() const { return values; }
    /// Passes on the values that differ from the current ones. Without an animator, nothing is even stored.
    void Set(const Values& next);

private:
    void Awake() override;
    void OnEnable() override;
    void Push(const Values& next, bool unchangedToo);

    bool isPrimary = false;
    Engine::Ref<Engine::Animator> carAnimator;
    Values values;
};

}  // namespace Brimvale
