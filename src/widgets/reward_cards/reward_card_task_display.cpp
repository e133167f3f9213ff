/*
 * Shows one task of a reward card and requests its reward. Show remembers the card's code and the
 * task's index, from which a later click builds the request, then fills in the texts, progress and
 * reward. The button raises CollectButtonClicked, whose handlers from Awake play the click sound
 * and send the request, so raising that event by other means does both as well.
 */
#include "widgets/reward_cards/reward_card_task_display.h"

#include "core/util/format.h"
#include "race_view/audio/audio_event_system.h"
#include "services/cards/reward_card.h"
#include "widgets/common/ui.h"
#include "widgets/reward_cards/reward_cards_display.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {
namespace {

/// The format comes from the server, and may be malformed.
std::string ProgressInfo(const std::string& format, double done, double total) {
    const std::array<FormatArgument, 2> amounts{done, total};
    // Placeholder {0} is the amount done and {1} the total. A format that TryFormat rejects falls
    // back to the plain pair, so the label still shows the amounts.
    return TryFormat(format, amounts).value_or(FormatList("{0} / {1}", amounts));
}

}  // namespace

void RewardCardTaskDisplay::Describe(Engine::Fields& f) {
    AnimatedWidget::Describe(f);
    f("titleText", titleText);
    f("descriptionText", descriptionText);
    f("cardNumberText", cardNumberText);
    f("cardsCountText", cardsCountText);
    f("progressInfoText", progressInfoText);
    f("progressDisplay", progressDisplay);
    f.Required("rewardGoods", rewardGoods);
    f.Required("collectButton", collectButton);
}

std::string RewardCardTaskDisplay::KeyOf(const std::string& cardShortCode, int taskIndex) {
    // The collect request and the card's pending check both build their key here, which keeps them
    // equal. The third task of card ABC gives "ABC/2".
    return Format("{0}/{1}", cardShortCode, taskIndex);
}

void RewardCardTaskDisplay::Awake() {
    CollectButtonClicked.Add([] { AudioEventSystem::Instance()->PlayButtonClickSound(); });
    CollectButtonClicked.Add([this] { CollectButtonClickedFunc(); });
    collectButton->Clicked.Add([this] { CollectButtonClicked(); });
}

void RewardCardTaskDisplay::CollectButtonClickedFunc() {
    RewardCardsDisplay::RequestCollect(KeyOf(cardShortCode, taskIndex), cardShortCode, taskIndex,
                                       "CollectButtonClickedFunc");
}

void RewardCardTaskDisplay::Show(const RewardCard& card, int index, const RewardCardStatus& status) {
    // An index outside the card's tasks throws here, before the stored code and index change.
    const RewardCardTask& task = card.Tasks.at(index);
    cardShortCode = card.ShortCode;
    taskIndex = index;

    SetText(titleText, task.Title);
    SetText(descriptionText, task.Description);
    // The count is compared with an index from 0: with two tasks completed, indexes 0 and 1 pass.
    Push("IsCompleted", index < status.CompletedCount);
    Push("IsOpen", index == status.CollectedCount);
    Push("IsCollected", index <= status.CollectedCount);

    const double total = task.Condition.TotalDistance();
    // DistanceFor is taken as what is still to go: a total of 10 with 4 left makes 6 done and a
    // progress of 0.6.
    const double done = total - task.Condition.DistanceFor(status);
    // A total of zero cannot be divided by, so progress is then 1 if the condition holds and 0 if
    // not.
    const float progress = total != 0                        ? Engine::Clamp01(static_cast<float>(done / total))
                           : task.Condition.HoldsFor(status) ? 1
                                                             : 0;
    if (progressDisplay) progressDisplay->SetProgress(progress);
    Push("Progress", progress);
    // The text gets the amounts themselves; only the progress value is clamped.
    SetText(progressInfoText, ProgressInfo(task.ProgressFormat, done, total));

    rewardGoods->SetAmount(task.RewardGoods);
    SetText(cardNumberText, std::to_string(index + 1));
    SetText(cardsCountText, std::to_string(card.Tasks.size()));
    // The number shown starts at 1, while the index used in keys and requests starts at 0.
    Push("CardNumber", index + 1);
    Push("CardsCount", card.Tasks.size());
}

}  // namespace Brimvale
