/*
 * Binds the result panel's fields and handles the values that go to more than one place: the track
 * name, written to a list of labels, and the stunt points, sent to a label and the animator. A
 * CollectibleTextPair picks its own count out of a whole map, so one map can be handed to each
 * pair in turn.
 */
#include "widgets/results/battle_result_screen.h"

#include "core/util/format.h"
#include "race/collectible_counts.h"
#include "widgets/common/ui.h"
#include "widgets/results/rank_info_display.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {

void CollectibleTextPair::Describe(Engine::Fields& f) {
    f.Required("CollectibleName", CollectibleName);
    f.Required("Text", Text);
}

void CollectibleTextPair::Show(const CollectibleCountMap& counts) const {
    SetText(Text, std::to_string(CountOf(counts, CollectibleName)));
}

void BattleResultScreen::RewardDisplay::Describe(Engine::Fields& f) {
    f("Root", Root);
    f("PlayerName", PlayerName);
    f("Value", Value);
    f("VirtualGoodsDisplay", VirtualGoodsDisplay);
}

void BattleResultScreen::Describe(Engine::Fields& f) {
    AnimatedWidget::Describe(f);
    f("trackNameFields", trackNameFields);
    f("placementValue", PlacementValue);
    f("timeValue", TimeValue);
    f("scoreValue", ScoreValue);
    f("collectibleTexts", CollectibleTexts);
    f("rewardsByPlacement", RewardsByPlacement);
    f("rewardDescriptionText", RewardDescriptionText);
    f("nextTargetValue", NextTargetValue);
    f("rewardValue", RewardValue);
    f("bonusRewardDisplay", BonusRewardDisplay);
    f("rankInfoDisplay", RankInfoDisplay);
    f("stuntPointsText", stuntPointsText);
    f("stuntPointsFormat", stuntPointsFormat);
    f("chestRewardMarkers", chestRewardMarkers);
    f("chestRewardSprites", chestRewardSprites);
    f("NewRecordObject", NewRecordObject);
}

void BattleResultScreen::OnEnable() {
    // A missing animator is only logged. The base class is still enabled afterwards.
    if (!FindAnimator()) Engine::Log::Error("No animator found in BattleResultScreen.");
    AnimatedWidget::OnEnable();
}

void BattleResultScreen::SetTrackName(std::string_view name) {
    for (const LabelRef& label : trackNameFields) SetText(label, name);
}

void BattleResultScreen::SetStuntPoints(int64_t points) {
    SetText(stuntPointsText, Format(stuntPointsFormat, points));
    // The label is formatted from the full 64-bit total, but the animator gets at most the largest
    // 32-bit value: 3,000,000,000 points are pushed as 2,147,483,647.
    Push("StuntPoints", std::min<int64_t>(points, std::numeric_limits<int32_t>::max()));
}

}  // namespace Brimvale
