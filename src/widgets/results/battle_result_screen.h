#pragma once

#include <array>

#include "track/track_type.h"
#include "widgets/common/animated_widget.h"
#include "widgets/results/collectible_text_pair.h"

namespace Brimvale {

class RankInfoDisplay;
class VirtualGoodsDisplay;

/// The panel that shows how a race ended. The result's presentation fills it.
class BattleResultScreen final : public AnimatedWidget {
public:
    using CollectibleTextPair = Brimvale::CollectibleTextPair;
    static constexpr int kChestPlacements = 4;

    /// The row of one placement.
    struct RewardDisplay {
        ObjectRef Root;  ///< Shown once a racer holds the place.
        LabelRef PlayerName;
        LabelRef Value;
        Engine::Ref<Brimvale::VirtualGoodsDisplay> VirtualGoodsDisplay;

        void Describe(Engine::Fields& f);
    };

    LabelRef PlacementValue;
    LabelRef TimeValue;
    LabelRef ScoreValue;
    std::vector<CollectibleTextPair> CollectibleTexts;
    std::vector<RewardDisplay> RewardsByPlacement;
    LabelRef RewardDescriptionText;
    LabelRef NextTargetValue;  ///< A challenge's target above the score, in whole units.
    Engine::Ref<VirtualGoodsDisplay> RewardValue;
    Engine::Ref<VirtualGoodsDisplay> BonusRewardDisplay;
    Engine::Ref<Brimvale::RankInfoDisplay> RankInfoDisplay;
    ObjectRef NewRecordObject;

    void SetTrackName(std::string_view name);
    /// 1 for a first place, otherwise 2.
    void SetBattleResult(int value) { Push("BattleResult", value); }
    /// From 1.
    void SetPlacement(int value) { Push("Placement", value); }
    void SetTrackType(TrackType value) { Push("TrackType", static_cast<int>(value)); }
    void SetIsLoading(bool value) { Push("IsLoading", value); }
    void SetBonusIsEnabled(bool value) { Push("BonusIsEnabled", value); }
    void SetHasNextTarget(bool value) { Push("HasNextTarget", value); }
    void SetStuntPoints(int64_t points);
    /// Why a run that the road or the clock can end stopped: 0 for neither, 1 off the road, 2 out of time.
    void SetEndReason(int value) { Push("EndReason", value); }

    // For placements from 0 up to `kChestPlacements`.
    void SetChestRewarded(int placement, bool rewarded) { SetShown(chestRewardMarkers.at(placement), rewarded); }
    void SetChestSprite(int placement, SpritePtr picture) {
        SetPicture(chestRewardSprites.at(placement), std::move(picture));
    }

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override;

    std::vector<LabelRef> trackNameFields;
    LabelRef stuntPointsText;
    std::string stuntPointsFormat = "{0}";
    std::array<ObjectRef, kChestPlacements> chestRewardMarkers;
    std::array<ImageRef, kChestPlacements> chestRewardSprites;
};

}  // namespace Brimvale
