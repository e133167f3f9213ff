/*
 * Writes a finished race onto the result screen and handles a report that failed. Tick takes one
 * of three paths: a refusal opens a dialog that quits, a timeout opens one that retries, and
 * otherwise UpdateScores refreshes the screen. UpdateScores works out the placement once, counted
 * from 0, and hands it to the score and chest steps, while the rank, reward and standings steps
 * read the battle state themselves. The two dialogs share one flag, which OnEnter resets, so they
 * cannot pile up while Tick keeps running.
 */
#include "menus/presentation/visual_battle_result_state.h"

#include "core/game.h"
#include "core/util/format_utils.h"
#include "menus/flow/battle_result_state.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/result_figures.h"
#include "race/battle_player.h"
#include "services/account/client_only_player_account_details.h"
#include "services/account/player_account_details.h"
#include "widgets/chests/reward_chest_visual_image_configuration.h"
#include "widgets/common/ui.h"
#include "widgets/results/battle_result_screen.h"
#include "widgets/results/rank_info_display.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {
namespace {

// Skips a display that the screen does not have. Null goods are passed on to the display, which is
// what ShowStandings relies on for a row without a reward.
void ShowGoods(VirtualGoodsDisplay* display, const VirtualGoods* goods) {
    if (display) display->SetAmount(goods, nullptr);
}

}  // namespace

// In the initialisers both names mean the parameters, so the quit handler refers to the caller's
// state object and not to this view. That object must outlive the subscription.
VisualBattleResultState::VisualBattleResultState(BattleResultState& battleResultState, MenuManager& hub)
    : battleResultState(battleResultState),
      hub(&hub),
      quitSubscription(
          hub.QuitBattleResultClicked.Subscribe([&battleResultState] { battleResultState.QuitAction(); })) {}

// Resetting both flags lets a new visit open its own dialog and log its own placement error.
// Filling the screen here spares it a wait for the first tick.
void VisualBattleResultState::OnEnter() {
    retryOffered = invalidPlacementLogged = false;
    UpdateScores();
}

void VisualBattleResultState::OnExit() {
    SetShown(hub->battleResultScreen, false);
}

// A refusal is tested first, so it wins over a timeout. While a retry is under way neither dialog
// nor scores are touched.
void VisualBattleResultState::Tick() {
    if (battleResultState.Refusal) return ShowRefusal();
    if (!battleResultState.Timeouted) return UpdateScores();
    if (!battleResultState.Retrying) OfferRetry();
}

// The flag stays set until the next OnEnter, because the callback given here quits instead of
// trying again.
void VisualBattleResultState::ShowRefusal() {
    if (std::exchange(retryOffered, true)) return;
    hub->OpenNetworkProblemDialog(battleResultState.Refusal, nullptr, [this] { battleResultState.QuitAction(); });
}

void VisualBattleResultState::OfferRetry() {
    if (std::exchange(retryOffered, true)) return;
    hub->OpenNetworkProblemDialog([this] {
        // Cleared before the retry starts, so that a second timeout can open the dialog again.
        // Until then the flag stops Tick from opening one on each frame.
        retryOffered = false;
        battleResultState.Retry();
    });
}

void VisualBattleResultState::UpdateScores() {
    BattleResultScreen& screen = *hub->battleResultScreen;
    // Set before the early return, so the loading display is right even while there is no result
    // to write.
    screen.SetIsLoading(battleResultState.IsResultLoading);
    if (battleResultState.IsResultLoading) return;

    SetShown(&screen, true);
    const int placement = GetPlacementValue(battleResultState.Result(), battleResultState.TrackMetaData());
    ShowScore(screen, placement);
    ShowRank(screen);
    ShowRewards(screen);
    ShowStandings(screen);
    ShowChest(screen, placement);
}

void VisualBattleResultState::ShowScore(BattleResultScreen& screen, int placement) const {
    const BattleResult& result = battleResultState.Result();
    const TrackMetaData& track = battleResultState.TrackMetaData();
    screen.SetTrackName(track.Name);
    screen.SetTrackType(result.TrackType);
    // The placement counts from 0 in the code and from 1 on the screen: a winner's 0 is shown as
    // 1.
    screen.SetPlacement(placement + 1);
    screen.SetBattleResult(BattleResultOf(placement));
    screen.SetStuntPoints(result.StuntPoints);

    SetShown(screen.NewRecordObject, IsNewRecord(result, track));
    SetText(screen.PlacementValue, GetPlacementText(placement));
    SetText(screen.ScoreValue, GetScoreValueString(result));
    SetText(screen.TimeValue, GetPlacementMark(result, track, placement, result.TimeMS));
    for (const CollectibleTextPair& pair : screen.CollectibleTexts) pair.Show(result.CollectibleCounts);

    // A Normal track has no target to chase. The other types may have none either, so the value
    // stays optional.
    const std::optional<int> next =
        result.TrackType == TrackType::Normal ? std::nullopt : GetNextTarget(track, placement);
    screen.SetHasNextTarget(next.has_value());
    // As the target met beside it is written.
    const bool inMeters = result.TrackType == TrackType::Jump || result.TrackType == TrackType::Distance;
    // The 0 only keeps the formatting defined when there is no target. It is not displayed, since
    // the text set below is then empty.
    const std::string nextText =
        inMeters ? FormatUtils::FormatDistance(static_cast<float>(next.value_or(0))) : std::to_string(next.value_or(0));
    SetText(screen.NextTargetValue, next ? nextText : "");
}

// Leaderboard ranks belong to Normal tracks. On others the display is hidden and its old contents
// are left alone.
void VisualBattleResultState::ShowRank(const BattleResultScreen& screen) const {
    const BattleResultState& state = battleResultState;
    const bool isRanked = state.TrackMetaData().Type == TrackType::Normal;
    SetShown(screen.RankInfoDisplay, isRanked);
    if (!isRanked || !screen.RankInfoDisplay) return;
    screen.RankInfoDisplay->DisplayInfo(state.PreviousRankInLeaderboard, state.PreviousRankPercentage,
                                        state.CurrentRankInLeaderboard, state.CurrentRankPercentage);
}

void VisualBattleResultState::ShowRewards(BattleResultScreen& screen) const {
    ShowGoods(screen.RewardValue, &battleResultState.RewardGoods);
    SetText(screen.RewardDescriptionText, battleResultState.TrackMetaData().RewardDescription);
    screen.SetBonusIsEnabled(battleResultState.BonusGoods.Count() > 0);
    ShowGoods(screen.BonusRewardDisplay, &battleResultState.BonusGoods);
}

void VisualBattleResultState::ShowStandings(const BattleResultScreen& screen) const {
    const TrackMetaData& track = battleResultState.TrackMetaData();
    const Racers& racers = battleResultState.Game.Players;
    for (int place = 0; place < std::ssize(screen.RewardsByPlacement); ++place) {
        const BattleResultScreen::RewardDisplay& row = screen.RewardsByPlacement[place];
        // Racers need not be sorted, as each row searches for its own place. The projection
        // reaches through the owning pointers, so none may be null. If two racers share a place,
        // the first one found takes the row.
        const auto found = std::ranges::find(racers, place, &BattlePlayer::Placement);
        const BattlePlayer* racer = found != racers.end() ? found->get() : nullptr;
        SetShown(row.Root, racer != nullptr);
        SetText(row.PlayerName, racer ? racer->Name : "");
        SetText(row.Value, racer ? GetPlacementMark(battleResultState.Result(), track, place, racer->TimeMS) : "");
        // A track may reward fewer places than the screen has rows: with three rewards, places 0
        // to 2 show goods and place 3 gets null.
        ShowGoods(row.VirtualGoodsDisplay, racer && place < std::ssize(track.Reward) ? &track.Reward[place] : nullptr);
    }
}

void VisualBattleResultState::ShowChest(BattleResultScreen& screen, int placement) {
    const ChestVisualEntry* pictures = FindNewChestPictures();
    // All places are written, not just the winning one, so a mark left by an earlier race
    // disappears.
    for (int place = 0; place < BattleResultScreen::kChestPlacements; ++place) {
        screen.SetChestRewarded(place, pictures && place == placement);
    }
    if (!pictures) return;
    if (placement >= 0 && placement < BattleResultScreen::kChestPlacements) {
        screen.SetChestSprite(placement, pictures->ClosedImage);
    } else if (!std::exchange(invalidPlacementLogged, true)) {
        Engine::Log::Error("Invalid placement value");
    }
}

// The slot is matched against the chest's own slot field and is not an index into the list. A
// negative slot means no new chest, the value the home screen writes once it has announced one.
// The iterator is read only after the end check.
const ChestVisualEntry* VisualBattleResultState::FindNewChestPictures() const {
    const Game& game = battleResultState.Game;
    const Player& player = game.Player;
    if (!game.GameConstants || !player.accountDetails || !player.clientOnlyAccountDetails) return nullptr;
    const int slot = player.clientOnlyAccountDetails->NewlyAcquiredRewardChestInSlot;
    const std::vector<RewardChest>& chests = player.accountDetails->RewardChests;
    const auto chest = std::ranges::find(chests, slot, &RewardChest::slot);
    if (slot < 0 || chest == chests.end()) return nullptr;
    return RewardChestVisualImageConfiguration::FindPictures(*game.GameConstants, chest->chestVisualShortCode);
}

}  // namespace Brimvale
