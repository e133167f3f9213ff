/*
 * Decides when a tracker panel appears, which figures it shows and when it goes. `Update` compares
 * the racer's flight and road state with the mode of each enabled tracker and starts a `Run`
 * sequence for one that is due. The sequence shows the panel, rewrites it every fixed update while
 * `IsLive` holds, waits out the grace time and hides it. `activeTrackers` links the two: an entry
 * keeps `Update` from starting a second sequence, and `Run` erases it at its end.
 */
#include "race_view/hud/race_trackers.h"

#include <algorithm>
#include <utility>

#include "core/util/format.h"
#include "core/util/format_utils.h"
#include "foundation/scalar.h"
#include "race/racer_counters.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

using Formatter = RaceHudReferences::ValueFormatter;
using enum RaceTrackers::Tracker::UpdateMode;

// A factor of almost zero counts as 1, and the limits apply last. With Factor 2, Base 5 and limits
// 0 and 20, a value of 10 gives 25 and shows as 20.
float Scaled(const Formatter& formatter, float value) {
    const float factor = Math::Util::IsAlmostZero(formatter.Factor) ? 1 : formatter.Factor;
    return Math::Util::Clamp(factor * value + formatter.Base, formatter.MinValue, formatter.MaxValue);
}

std::string Framed(const Formatter& formatter, const std::string& number) {
    return formatter.FormatString.empty() ? number : Format(formatter.FormatString, number);
}

std::string FormatTrackerDuration(const Formatter& formatter, float seconds) {
    return Framed(formatter, FormatUtils::FormatDuration(Scaled(formatter, seconds), "00.00"));
}

std::string FormatTrackerDistance(const Formatter& formatter, float meters) {
    return Framed(formatter, FormatUtils::FormatDistance(Scaled(formatter, meters)));
}

}  // namespace

bool RaceTrackers::Figures::ReachMinimumsOf(const Tracker& tracker) const {
    return Duration >= tracker.minRequiredDuration && Distance >= tracker.minRequiredDistance &&
           DistanceOnRoad >= tracker.minRequiredDistanceOnRoad;
}

RaceTrackers::RaceTrackers(Engine::Component& host, std::span<const Tracker> trackers, RacerCounters& racer,
                           std::vector<int> targets)
    : host(host), trackers(trackers), racer(racer), targets(std::move(targets)) {
    // `WriteNextTarget` takes the first match and so needs this order. `this->` matters, as the
    // parameter of that name has been moved from.
    std::ranges::sort(this->targets);
}

RaceTrackers::~RaceTrackers() {
    for (const auto& [tracker, sequence] : activeTrackers) {
        // Stopped first, since a suspended `Run` would otherwise resume on a destroyed object.
        host.StopCoroutine(sequence);
        SetShown(tracker->container, false);
    }
}

void RaceTrackers::Update() {
    for (const Tracker& tracker : trackers) {
        if (!tracker.IsEnabled || activeTrackers.contains(&tracker) || !IsDue(tracker)) continue;
        // The figures of the flight admit a tracker, whichever ones it shows.
        if (!FiguresOf(InFlight).ReachMinimumsOf(tracker)) continue;
        // Entered before the start, because `Run` may finish within `StartCoroutine` and erase the
        // entry. Writing the id back unchecked would then leave an entry that nothing removes, and
        // the tracker would not start again.
        activeTrackers[&tracker] = Engine::CoroutineId::None;
        const Engine::CoroutineId sequence = host.StartCoroutine(Run(&tracker));
        // A sequence with nothing to wait for has already ended.
        if (activeTrackers.contains(&tracker)) activeTrackers[&tracker] = sequence;
    }
    wasMidAirLastFrame = racer.IsMidAir;
}

bool RaceTrackers::IsDue(const Tracker& tracker) const {
    switch (tracker.updateMode) {
        case InFlight:
        case OnFlightStart:
        // If the car takes off at tick 1 and the next frame comes after tick 3, `WasMidAir` is
        // already true, but `wasMidAirLastFrame` is still false, so the take-off counts.
        case OnRoadEnd: return racer.IsMidAir && (!racer.WasMidAir || !wasMidAirLastFrame);
        case OnFlightEnd:
        case OnRoadStart: return racer.WasMidAir && !racer.IsMidAir;
        // Also a stretch that began before the tracker was switched on, as a run's first one does.
        case OnRoad: return !racer.IsMidAir;
        default: return true;
    }
}

bool RaceTrackers::IsLive(const Tracker& tracker) const {
    if (!tracker.IsEnabled) return false;
    switch (tracker.updateMode) {
        case InFlight: return racer.IsMidAir;
        case OnRoad: return !racer.IsMidAir;
        case Totals: return FiguresOf(Totals).ReachMinimumsOf(tracker);
        default: return false;
    }
}

RaceTrackers::Figures RaceTrackers::FiguresOf(Tracker::UpdateMode mode) const {
    switch (mode) {
        case InFlight:
        case OnFlightStart: return {racer.MidAirDuration, racer.MidAirDistance, racer.MidAirRoadDistance};
        case OnFlightEnd: return {racer.LastMidAirDuration, racer.LastMidAirDistance, racer.LastMidAirRoadDistance};
        case OnRoad:
        case OnRoadStart: return {racer.RoadDuration, racer.RoadDistance, racer.RoadDistance};
        case OnRoadEnd: return {racer.LastRoadDuration, racer.LastRoadDistance, racer.LastRoadDistance};
        default: return {racer.TotalDuration, racer.TotalDistance, racer.TotalRoadDistance};
    }
}

void RaceTrackers::WriteFigures(const Tracker& tracker) const {
    const Figures figures = FiguresOf(tracker.updateMode);
    SetText(tracker.durationValue, FormatTrackerDuration(tracker.durationFormatter, figures.Duration));
    SetText(tracker.distanceValue, FormatTrackerDistance(tracker.distanceFormatter, figures.Distance));
    SetText(tracker.distanceOnRoadValue, FormatTrackerDistance(tracker.distanceFormatter, figures.DistanceOnRoad));
    const bool countsCollectibles = tracker.updateMode == Totals && !tracker.collectibleTexts.empty();
    if (countsCollectibles) {
        for (const CollectibleTextPair& pair : tracker.collectibleTexts) pair.Show(racer.CollectibleCounts);
        // The first pair's collectible alone is measured against the targets; one not yet in the
        // map counts as 0.
        const auto counted = racer.CollectibleCounts.find(tracker.collectibleTexts.front().CollectibleName);
        WriteNextTarget(tracker, counted == racer.CollectibleCounts.end() ? 0 : static_cast<float>(counted->second));
    } else {
        WriteNextTarget(tracker, figures.DistanceOnRoad);
    }
}

void RaceTrackers::WriteNextTarget(const Tracker& tracker, float figure) const {
    if (!tracker.nextTargetValue) return;
    // A target equal to the figure counts as reached. With targets 100, 250 and 500, a figure of
    // 100 leads to 250, and 500 leaves none, which hides the label.
    const auto next = std::ranges::find_if(targets, [&](int target) { return static_cast<float>(target) > figure; });
    SetShown(&tracker.nextTargetValue->Object(), next != targets.end());
    if (next != targets.end()) {
        SetText(tracker.nextTargetValue, Format(tracker.nextTargetFormat, FormatUtils::FormatCurrencyNoSymbol(*next)));
    }
}

Engine::Coroutine RaceTrackers::Run(const Tracker* tracker) {
    while (tracker->updateMode == Totals && tracker->IsEnabled && !IsLive(*tracker)) {
        co_await Engine::WaitForFixedUpdate();
    }
    SetShown(tracker->container, true);
    // Writes at least once, for the modes that are never live and show a snapshot. The check after
    // the wait leaves the last live figures standing once the flight or stretch has ended.
    do {
        WriteFigures(*tracker);
        if (IsLive(*tracker)) co_await Engine::WaitForFixedUpdate();
    } while (IsLive(*tracker));
    if (tracker->graceDuration > 0) co_await Engine::WaitForSeconds(tracker->graceDuration);
    // Has to go before the search below, which would otherwise find this very tracker and leave
    // the panel up.
    activeTrackers.erase(tracker);
    // Trackers that take turns may share a panel, which stays while another of them shows it.
    const bool stillShown = std::ranges::any_of(
        activeTrackers, [&](const auto& active) { return active.first->container == tracker->container; });
    if (!stillShown) SetShown(tracker->container, false);
}

}  // namespace Brimvale
