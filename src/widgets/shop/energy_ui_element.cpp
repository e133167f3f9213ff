#include "widgets/shop/energy_ui_element.h"

#include "core/util/format_utils.h"
#include "services/backend/backend_time.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void EnergyUIElement::Describe(Engine::Fields& f) {
    f("EnergyText", EnergyText);
    f("MaxEnergyText", MaxEnergyText);
    f("EnergyGainTimerText", EnergyGainTimerText);
    f("timerObject", timerObject);
}

void EnergyUIElement::SetEnergy(int64_t value) {
    energy = value;
    SetText(EnergyText, std::to_string(value));
}

void EnergyUIElement::SetMaxEnergy(int64_t value) {
    maxEnergy = value;
    SetText(MaxEnergyText, std::to_string(value));
}

void EnergyUIElement::Update() {
    using Seconds = std::chrono::duration<double>;
    const auto next = BackendTime::FromBackendStamp(EnergyGainTimerNextTimestamp);
    const Seconds remaining = Seconds(next) - BackendTime::Now();
    // The next point is never more than one point's time away. Stamps that put it further came from before the date was
    // set back, while the clock already follows a later answer, so they are fetched again.
    const bool outdated = remaining > Seconds(next - BackendTime::FromBackendStamp(EnergyGainTimerLastTimestamp));
    if ((remaining.count() <= 0 || outdated) && energy != maxEnergy) {
        OnTimerZero();
    } else {
        SetText(EnergyGainTimerText, FormatUtils::FormatDuration(static_cast<float>(remaining.count()), "00"));
    }
    SetShown(timerObject, energy < maxEnergy && remaining.count() >= 0);
}

}  // namespace Brimvale
