/*
 * Shows the current rank and percentile and, when the rank has changed, how far each has moved.
 * DisplayInfo computes an improvement as previous minus current, since smaller is better, and
 * Delta::Show turns its size into text and its sign into one of two indicators.
 */
#include "widgets/results/rank_info_display.h"

#include "core/util/format.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void RankInfoDisplay::Describe(Engine::Fields& f) {
    f("currentRankText", currentRankText);
    f("currentRankPercentileText", currentRankPercentileText);
    f("rankDeltaText", rankDelta.Text);
    f("positiveDeltaRankIndicator", rankDelta.PositiveIndicator);
    f("negativeDeltaRankIndicator", rankDelta.NegativeIndicator);
    f("rankPercentileDeltaText", percentileDelta.Text);
    f("positiveDeltaRankPercentileIndicator", percentileDelta.PositiveIndicator);
    f("negativeDeltaRankPercentileIndicator", percentileDelta.NegativeIndicator);
}

void RankInfoDisplay::Delta::Show(int64_t improvement, std::string_view format) const {
    // The text carries no sign, so the indicators alone tell a gain from a loss.
    SetText(Text, Format(format, static_cast<float>(std::abs(improvement))));
    SetShown(Text, improvement != 0);
    SetShown(PositiveIndicator, improvement > 0);
    SetShown(NegativeIndicator, improvement < 0);
}

void RankInfoDisplay::DisplayInfo(int previousRankInLeaderboard, int previousRankPercentage,
                                  int currentRankInLeaderboard, int currentRankPercentage) {
    // One unknown figure is enough to hide the whole panel, and its labels then keep their former
    // texts.
    if (currentRankInLeaderboard == kUnknown || currentRankPercentage == kUnknown) return Object().SetActive(false);

    SetText(currentRankText, std::to_string(currentRankInLeaderboard));
    SetText(currentRankPercentileText, Format("Top {0}%", currentRankPercentage));
    SetShown(currentRankText, true);
    SetShown(currentRankPercentileText, true);

    // The rank alone decides. If it was unknown or has not changed, the percentile change is
    // suppressed too, even where the percentages differ.
    const bool moved = previousRankInLeaderboard != kUnknown && previousRankInLeaderboard != currentRankInLeaderboard;
    // An unknown earlier percentage counts as 100. Going from rank 50 to 42 with a current 10%
    // then shows gains of 8 and 90%.
    const int64_t previousPercentage = previousRankPercentage == kUnknown ? 100 : previousRankPercentage;
    // Widened before the subtraction, so the difference cannot overflow an int.
    rankDelta.Show(moved ? int64_t{previousRankInLeaderboard} - currentRankInLeaderboard : 0, "{0}");
    percentileDelta.Show(moved ? previousPercentage - currentRankPercentage : 0, "{0}%");
}

}  // namespace Brimvale
