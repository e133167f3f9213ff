#pragma once

#include "engine/base/event.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// The energy counter of the currency bar, with the time until the next point.
class EnergyUIElement final : public Engine::Component {
public:
    LabelRef EnergyText;
    LabelRef MaxEnergyText;
    LabelRef EnergyGainTimerText;

    int64_t EnergyGainTimerLastTimestamp = 0;  ///< Server milliseconds.
    int64_t EnergyGainTimerNextTimestamp = 0;
    /// Raised in every frame in which the next point is due.
    Engine::Event<> OnTimerZero;

    void SetEnergy(int64_t value);
    void SetMaxEnergy(int64_t value);

    void Describe(Engine::Fields& f) override;

private:
    void Update() override;

    ObjectRef timerObject;
    int64_t energy = 0;
    int64_t maxEnergy = 0;
};

}  // namespace Brimvale
