#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

/// The player's place on the leaderboard, and how a race has moved it.
class RankInfoDisplay final : public Engine::Component {
public:
    static constexpr int kUnknown = -1;

    /// Hides the panel when the current figures are unknown; showing it is the caller's business.
    void DisplayInfo(int previousRankInLeaderboard, int previousRankPercentage, int currentRankInLeaderboard,
                     int currentRankPercentage);

    void Describe(Engine::Fields& f) override;

private:
    /// A change of a figure for which smaller is better.
    struct Delta {
        LabelRef Text;
        ObjectRef PositiveIndicator;
        ObjectRef NegativeIndicator;

        /// No change shows nothing.
        void Show(int64_t improvement, std::string_view format) const;
    };

    LabelRef currentRankText;
    LabelRef currentRankPercentileText;
    Delta rankDelta;
    Delta percentileDelta;
};

}  // namespace Brimvale
