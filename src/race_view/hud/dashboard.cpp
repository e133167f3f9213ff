/*
 * Turns the state of the race's first player into label texts, a needle angle and a gauge height
 * on every `Update`. Place and lap are compared with `shown` and formatted only on a change, while
 * the other texts are rebuilt on each call and `Announce` drops those that the label already has.
 */
#include "race_view/hud/dashboard.h"

#include <cmath>

#include "core/game.h"
#include "core/util/format.h"
#include "core/util/format_utils.h"
#include "menus/hub/race_hud_references.h"
#include "menus/presentation/result_figures.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "services/backend/backend_time.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

// Counter-clockwise from twelve o'clock.
constexpr float kNeedleDegreesAtRest = 85;
constexpr float kNeedleDegreesAtRedline = -50;
constexpr float kInputHintAlpha = 0.5f;

/// A label with an animator of its own hears of a new text, and can make it pop.
void Announce(Engine::Ui::Label* label, std::string_view text) {
    // Leaving early on an equal text lets callers repeat themselves every frame without setting
    // off the animation again.
    if (!label || label->Text() == text) return;
    label->SetText(text);
    if (auto* animator = label->Object().GetComponent<Engine::Animator>()) animator->SetTrigger("TriggerTextChanged");
}

}  // namespace

Dashboard::Dashboard(const RaceHudReferences& hud, const BattleState& race, float boostGaugeSize, Shown& shown)
    : hud(hud), race(race), boostGaugeSize(boostGaugeSize), shown(shown) {
    // `UpdateRaceInfo` writes the lap only when the count differs from `shown`. If both are 0 it
    // stays silent, and the label would keep an old text without this line.
    Announce(hud.battleLapCounterValue, Format("1/{0}", race.Game.TrackConfig.Laps));
}

void Dashboard::Update(float deltaTime) {
    // Needs a race with at least one player, who must have a car.
    BattlePlayer& racer = *race.Players().front();
    UpdateInputFadeout(deltaTime);
    UpdateSpeedometer(*racer.Car);
    UpdateBoostGauge(*racer.Car);
    UpdateRaceInfo(racer);
    UpdateStuntPoints(racer);
}

void Dashboard::UpdateInputFadeout(float deltaTime) {
    inputFadeoutTimer = std::max(inputFadeoutTimer - deltaTime, 0.0f);
    // The root makes the hints fade slowly at first and fast at the end: with 0.75 of 3 seconds
    // left the alpha is still 0.25, half of where it began.
    const float alpha = kInputHintAlpha * std::sqrt(inputFadeoutTimer / InputFadeoutTime);
    for (const LabelRef& hint : hud.battleInputTexts) hint->Tint.a = alpha;
}

void Dashboard::UpdateSpeedometer(const BattleCarPhysics& car) const {
    const float rpm = std::nearbyint(car.RPM);  // Halves go to the even neighbour.
    // Without a redline the needle rests, which also avoids a division by zero.
    const float shareOfRedline = car.RedlineRPM > 0 ? rpm / car.RedlineRPM : 0;
    // Half the redline gives 17.5 degrees: 85 less half of the sweep of 135.
    const float degrees = Math::Util::Lerp(kNeedleDegreesAtRest, kNeedleDegreesAtRedline, shareOfRedline);
    if (hud.SpeedometerArrow) hud.SpeedometerArrow->SetLocalEulerAngles({0, 0, degrees});

    // A negative speed reads as a positive one, and fractions are cut off, so 59.9 shows as 59.
    const float speed = std::abs(car.CarSpeedMetersPerSec() * Math::Util::kMetersPerSecToMPH);
    SetText(hud.SpeedMPH, std::to_string(Math::Util::TruncateToInt(speed)));
    SetText(hud.CurrentGear, Format("G{0}", car.CurrentGear));
    SetText(hud.RPMValue, Format("RPM {0}", Math::Util::TruncateToInt(rpm)));
}

void Dashboard::UpdateBoostGauge(const BattleCarPhysics& car) const {
    if (hud.BoostGauge) hud.BoostGauge->SetHeight(car.BoostGauge / BattleCarPhysics::MaxBoostSecs * boostGaugeSize);
}

void Dashboard::UpdateRaceInfo(const BattlePlayer& racer) {
    // `std::exchange` returns the place shown before and stores the new one in the same step.
    if (std::exchange(shown.PlayerPlacement, racer.CurrentRacePosition) != racer.CurrentRacePosition) {
        Announce(hud.battleRacePosition, GetPlacementText(racer.CurrentRacePosition));
    }
    if (std::exchange(shown.LapsCompleted, racer.LapsCompleted()) != racer.LapsCompleted()) {
        const int laps = race.Game.TrackConfig.Laps;
        // The label names the lap under way, hence the 1 added. Of 3 laps, none completed reads
        // 1/3, and the clamp keeps all three completed at 3/3 instead of 4/3.
        Announce(hud.battleLapCounterValue,
                 Format("{0}/{1}", Math::Util::Clamp(racer.LapsCompleted() + 1, 1, laps), laps));
    }
    SetText(hud.battleRaceTimerValue, FormatUtils::FormatDuration(race.RaceTimer(), "00.00"));
}

void Dashboard::UpdateStuntPoints(BattlePlayer& racer) {
    shown.StuntReasons.Update(racer, BackendTime::NowTicks(), [this](const std::string& reason) {
        return std::ranges::any_of(hud.AirTimeTrackers, [&](const RaceHudReferences::AirTimeTracker& tracker) {
            // Words that are fading out after their tracker was switched off still say it.
            const bool onScreen = tracker.container && tracker.container->ActiveInHierarchy();
            return (tracker.IsEnabled || onScreen) &&
                   std::ranges::find(tracker.stuntReasons, reason) != tracker.stuntReasons.end();
        });
    });
    Announce(hud.stuntPointsText, std::to_string(racer.StuntPointsTotal()));
    Announce(hud.stuntPointsReasonText, shown.StuntReasons.Reason());
}

}  // namespace Brimvale
