/*
 * Measures a running race through two handlers, one before each tick and one after it. The first
 * notes the thread's CPU clock and the length of the item event queue; the second turns these into
 * the tick's cost and its new events, then updates the racers' tallies. Each car's distance from
 * the tick before is shared through `distances`, so resets and pace have to be worked out before
 * it is overwritten. Timing and hashing end with the tick that brings the result, while the
 * tallies go on.
 */
#include "app/headless/race_observer.h"

#include <algorithm>
#include <bit>
#include <ctime>

#include "core/game.h"
#include "items/item.h"
#include "race/battle_player.h"
#include "race/battle_state.h"

namespace Brimvale {
namespace {

// The 64-bit FNV prime. HashRacer mixes in 32 bits per step instead of a byte, so its hashes
// differ from those of a standard FNV-1a.
constexpr std::uint64_t kFnvPrime = 1099511628211U;

// Time that this thread spends waiting, or that other threads spend working, is not in it.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

RaceObserver::RaceObserver(BattleState& race) : race(race) {
    subscriptions += race.Game.OnTickStarting.Subscribe([this] {
        // The queue's length now is the index of the first event that this tick appends, which is
        // where CountItemUses begins.
        eventsBeforeTick = this->race.ItemEventQueue.Count();
        tickStart = ThreadCpuSeconds();
    });
    subscriptions += race.Game.OnTicked.Subscribe([this] { OnTicked(); });
}

void RaceObserver::OnTicked() {
    // Taken before anything else, so that the observer's own work is not charged to the tick.
    const double seconds = ThreadCpuSeconds() - tickStart;
    if (race.Players().empty()) return;
    // Read before `resultSeen` changes, so the tick that brings the result still counts: if that
    // is the 500th, Ticks ends at 500 and the 501st adds nothing.
    const bool counted = !resultSeen;
    resultSeen = resultSeen || race.BattleFinished();
    // Ticks without racers returned above, so this is the first one with cars to subscribe to. It
    // runs once, because Ticks rises just below.
    if (Ticks == 0) {
        for (const auto& racer : race.Players()) {
            subscriptions += racer->Car->DriftStart.Subscribe([this](int index) { ++Tallies.at(index).Drifts; });
        }
    }
    if (counted) (Ticks++ == 0 ? SetupSeconds : TickSeconds) += seconds;
    CountItemUses();
    for (const auto& racer : race.Players()) {
        const auto index = static_cast<std::size_t>(racer->Car->PlayerIndex);
        Tally& tally = Tallies.at(index);
        // Several resets within one tick leave a single distance: going from 1 to 3 sets Resets to
        // 3 but adds one entry, the car's place before the tick.
        if (!racer->Finished && racer->Car->NumCarResets > tally.Resets) {
            tally.Resets = racer->Car->NumCarResets;
            tally.ResetDistances.push_back(distances.at(index));
        }
        MeasurePace(*racer, tally, distances.at(index));
        // Must stay after the reset check and MeasurePace, which both need the distance of the
        // tick before.
        distances.at(index) = racer->Car->CarDistance();
        if (counted) HashRacer(*racer);
    }
}

void RaceObserver::CountItemUses() {
    for (const Item::ItemEvent& event : race.ItemEventQueue.Peek().subspan(eventsBeforeTick)) {
        if (event.EventType != Item::ItemEvent::ItemEventType::ItemUsed) continue;
        const Item::ItemSet& items = race.Players().at(event.UserIndex)->Items;
        // The slots are looked at after the tick, so a use counts only if the user still has an
        // item of that name in one of them then.
        if (std::ranges::any_of(items, [&](const auto& item) { return item && item->Name == event.Item; })) {
            ++Tallies.at(event.UserIndex).ItemsUsed;
        }
    }
}

// Going over the line, in either direction, a lap's distance starts again: the step is the short way round.
void RaceObserver::MeasurePace(const BattlePlayer& racer, Tally& tally, float before) {
    if (!race.BattleStarted() || racer.Finished) return;
    const float speed = racer.Car->CarLinearVelocity();
    float& fastest = racer.Car->WheelsTouchingGround > 0 ? tally.FastestOnRoad : tally.FastestInAir;
    fastest = std::max(fastest, speed);
    const float lap = race.TotalTrackDistance;
    const float now = racer.Car->CarDistance();
    if (tally.Course.empty()) {
        // A car waiting behind the line gets a negative start: at 990 m of a 1000 m lap, Course
        // begins at -10.
        tally.Course.push_back(now > lap / 2 ? now - lap : now);
        return;
    }
    float step = now - before;
    // On a 1000 m lap, going from 995 to 3 gives -992, which becomes 8; rolling back from 3 to 995
    // gives 992, which becomes -8.
    if (step < -lap / 2) step += lap;
    if (step > lap / 2) step -= lap;
    tally.Course.push_back(tally.Course.back() + step);
}

void RaceObserver::HashRacer(const BattlePlayer& racer) {
    // Each value must be 32 bits wide for the cast to compile, and the order of the values affects
    // the hash.
    const auto mix = [this](auto... values) {
        ((StateHash = (StateHash ^ std::bit_cast<std::uint32_t>(values)) * kFnvPrime), ...);
    };
    const Math::Vector3 position = racer.Car->CarPosition();
    const Math::Quaternion orientation = racer.Car->CarOrientation();
    mix(position.x, position.y, position.z, orientation.x, orientation.y, orientation.z, orientation.w);
    mix(racer.Car->CarSpeedMetersPerSec(), racer.LapsCompleted(), racer.StuntPointsTotal());
}

}  // namespace Brimvale
