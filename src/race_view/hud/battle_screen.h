#pragma once

#include <array>

#include "track/track_type.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class UIAnimatorOptimizer;

/// The root of the race's display. It tells the display's animator how the race stands, and says it all again whenever
/// it is shown.
class BattleScreen final : public Engine::Component {
public:
    enum class EndReason { None, OffTheRoad, TimeUp };

    void SetIsRaceFinished(bool value) { Set(kIsRaceFinished, value); }
    /// 0 while racing, then 1 for a first place and 2 for any other.
    void SetBattleResult(int value) { Set(kBattleResult, value); }
    /// From 1; 0 without a place.
    void SetPlacement(int value) { Set(kPlacement, value); }
    void SetTrackType(TrackType value) { Set(kTrackType, static_cast<int>(value)); }
    void SetIsCounterVisible(bool value) { Set(kIsCounterVisible, value); }
    void SetIsCountdown(bool value) { Set(kIsCountdown, value); }
    void SetCountdown(int value) { Set(kCountdown, value); }
    /// Why the local racer's run stopped, for a run that the clock or the road can end; `None` otherwise.
    void SetEndReason(EndReason value) { Set(kEndReason, static_cast<int>(value)); }

    void Describe(Engine::Fields& f) override;

private:
    enum Fact {
        kIsRaceFinished,
        kBattleResult,
        kPlacement,
        kTrackType,
        kIsCounterVisible,
        kIsCountdown,
        kCountdown,
        kEndReason,
        kFactCount
    };

    void OnEnable() override;
    void Set(Fact fact, int value);
    void Push(Fact fact) const;

    Engine::Ref<UIAnimatorOptimizer> uiAnimatorOptimizer;  ///< The object's own when unset.
    std::array<int, kFactCount> values{0, 0, 0, 0, 0, 0, /*Countdown=*/-1, 0};
};

}  // namespace Brimvale
