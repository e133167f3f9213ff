/*
 * Works out what a track's limits mean for a player at a given server time, ranks tracks for a
 * list and formats the best result. SolveTrackStatus places `now` in the rotation and bonus
 * cycles, fills the status from both windows, and lets ApplyCooldown correct it last. Nothing is
 * remembered, so callers ask again as time passes. Limits and `now` are in seconds, stored stamps
 * in milliseconds.
 */
#include "menus/presentation/track_status.h"

#include <algorithm>
#include <limits>

#include "core/util/format_utils.h"
#include "services/account/player_account_details.h"
#include "track/track_meta_data.h"

namespace Brimvale {
namespace {

using Limits = TrackMetaData::LimitsData;

constexpr int64_t kMillisecondsPerSecond = 1000;

/// A stretch of time that comes round again.
struct Window {
    bool IsOpen = false;
    int64_t Remaining = 0;  ///< Seconds until it closes, or until it opens again.
};

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int Narrow(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t SecondsSince(int64_t stampMs, int64_t now) {
    return now - stampMs / kMillisecondsPerSecond;
}

bool IsLocked(const TrackMetaData& track, const PlayerAccountDetails& account) {
    return track.VirtualGoodUnlockable && account.VirtualGoods.AmountOrZero(track.TrackID) <= 0;
}

bool HasAttemptsLeft(const TrackMetaData& track) {
    // A count of 0 or less means no limit.
    return track.Limits.AttemptsCount <= 0 || track.CompletedCount < track.Limits.AttemptsCount;
}

bool HasCooledDown(const TrackMetaData& track, int64_t now) {
    return SecondsSince(track.FirstCompletionTime, now) > track.Limits.AttemptsCooldown;
}

// The phase is negative before the first cycle, which therefore counts as open.
Window RotationWindow(const Limits& limits, int64_t now) {
    if (limits.RotationCycle <= 0) return {true, limits.RotationDuration};
    const int64_t phase = (now - limits.RotationStart) % limits.RotationCycle;
    const bool open = phase < limits.RotationDuration;
    // With a cycle of 3600 and a duration of 900, phase 400 is open for another 500, and phase
    // 1400 is closed for another 2200. Phase -100 is open with 1000 to go.
    return {open, (open ? limits.RotationDuration : limits.RotationCycle) - phase};
}

// Each player's cycles count from their first sign-in, and a bonus that has been won closes its window.
Window BonusWindow(const TrackMetaData& track, const PlayerAccountDetails& account, int64_t now) {
    const Limits& limits = track.Limits;
    if (limits.BonusCycle <= 0) return {false, limits.BonusCycle};
    const int64_t phase = (SecondsSince(account.firstLogin, now) - limits.BonusStart) % limits.BonusCycle;
    // A win within the last BonusDuration seconds closes the window. A window lasts no longer than
    // that, so a win at its start still counts at its end.
    const bool open = phase >= 0 && phase < limits.BonusDuration &&
                      SecondsSince(track.BonusFirstCompletionTime, now) > limits.BonusDuration;
    return {open, (open ? limits.BonusDuration : limits.BonusCycle) - phase};
}

void ApplyCooldown(TrackStatus& status, const TrackMetaData& track, const Window& rotation, int64_t now) {
    const Limits& limits = track.Limits;
    const int64_t cooldownLeft =
        std::max<int64_t>(0, limits.AttemptsCooldown - SecondsSince(track.FirstCompletionTime, now));
    // Without a rotation cycle the window never closes, so its `Remaining` must not be taken for a
    // deadline.
    const bool windowClosesFirst = limits.RotationCycle > 0 && cooldownLeft >= rotation.Remaining;
    if (status.AttemptsCount == 0 && windowClosesFirst) {
        status.Available = false;
        // With 500 left of a 900 window in a 3600 cycle, the next one opens in 500 + 3600 - 900 =
        // 3200. A cooldown of 800 would outlast the window, so this wait is reported instead and
        // AttemptsCooldown stays 0.
        status.RotationRemaining = Narrow(rotation.Remaining + limits.RotationCycle - limits.RotationDuration);
        return;
    }
    status.AttemptsCooldown = Narrow(cooldownLeft);
    // CompletedCount still includes the attempts already spent, so the full number is put back
    // here.
    if (cooldownLeft == 0) status.AttemptsCount = limits.AttemptsCount;
}

float FromThousandths(int64_t value) {
    // The cast comes before the division; in integers 83450 would give 83 instead of 83.45.
    return static_cast<float>(value) / 1000;
}

}  // namespace

TrackStatus SolveTrackStatus(const TrackMetaData& track, const PlayerAccountDetails& account, int64_t now) {
    const Limits& limits = track.Limits;
    const Window rotation = RotationWindow(limits, now);
    const Window bonus = BonusWindow(track, account, now);
    const bool hasCooldown = limits.AttemptsCooldown >= 1;
    // A bonus can lift the lock, but never opens a closed rotation window.
    const bool bonusCanUnlock = limits.BonusCycle >= 1 && limits.UnlockDuringBonus;
    const bool unlockedByBonus = bonusCanUnlock && bonus.IsOpen;

    // Where a bonus can unlock the track, RotationRemaining takes the nearer of the two changes:
    // 500 and 200 give 200. AttemptsCount is 0 for a track without a limit as well as for one
    // whose attempts are used up.
    TrackStatus status{
        .Locked = IsLocked(track, account) && !unlockedByBonus,
        .Available = rotation.IsOpen && (HasAttemptsLeft(track) || (hasCooldown && HasCooledDown(track, now))),
        .RotationRemaining =
            Narrow(bonusCanUnlock ? std::min(rotation.Remaining, bonus.Remaining) : rotation.Remaining),
        .AttemptsCount = Narrow(std::max<int64_t>(0, int64_t{limits.AttemptsCount} - track.CompletedCount)),
        .BonusIsEnabled = bonus.IsOpen,
        .BonusRemaining = Narrow(bonus.Remaining),
    };
    if (hasCooldown && (rotation.IsOpen || unlockedByBonus)) ApplyCooldown(status, track, rotation, now);
    return status;
}

// Tuples compare from the left and false sorts before true, so each flag names the drawback. The
// bonus window plays no part: a locked track keeps its locked rank even while a bonus lifts the
// lock in SolveTrackStatus.
std::tuple<bool, bool, bool, int> TrackListRank(const TrackMetaData& track, TrackType configuredType,
                                                const PlayerAccountDetails& account, int64_t now) {
    const bool available =
        RotationWindow(track.Limits, now).IsOpen && (HasAttemptsLeft(track) || HasCooledDown(track, now));
    return {IsLocked(track, account), configuredType != TrackType::Normal, !available, track.Ordinal};
}

std::optional<std::string> TrackRecordText(const TrackMetaData& track) {
    if (track.IsGhostTrack) return std::nullopt;
    // A best of 0 means no result yet and falls through to the final nullopt, here as for the
    // other types.
    if (track.Type == TrackType::Normal && track.BestTimeMs > 0) {
        return FormatUtils::FormatDuration(FromThousandths(track.BestTimeMs), "00.00");
    }
    if (track.Type == TrackType::Jump && track.BestAirDistance > 0) {
        return FormatUtils::FormatDistance(FromThousandths(track.BestAirDistance));
    }
    if (track.Type == TrackType::Distance && track.BestRoadDistance > 0) {
        return FormatUtils::FormatDistance(FromThousandths(track.BestRoadDistance));
    }
    if (track.Type == TrackType::Collect && track.BestTokens > 0) return std::to_string(track.BestTokens);
    return std::nullopt;
}

}  // namespace Brimvale
