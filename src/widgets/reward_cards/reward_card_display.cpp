/*
 * Presents one reward card with its texts, rotation, progress and task rows. Show stores the
 * card's code and task count, which a later press of the collect button sends, then updates the
 * animator and matches the rows to the tasks. The collected count doubles as the index of the next
 * task to collect.
 */
#include "widgets/reward_cards/reward_card_display.h"

#include "core/util/format_utils.h"
#include "services/cards/reward_card.h"
#include "widgets/common/ui.h"
#include "widgets/reward_cards/reward_card_task_display.h"
#include "widgets/reward_cards/reward_cards_display.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {

void RewardCardDisplay::Describe(Engine::Fields& f) {
    AnimatedWidget::Describe(f);
    f("titleText", titleText);
    f("descriptionText", descriptionText);
    f("rotationRemainingText", rotationRemainingText);
    f("progressImage", progressImage);
    f.Required("tasksContainer", tasksContainer);
    f.Required("taskTemplate", taskTemplate);
    f.Required("rewardGoods", rewardGoods);
    f.Required("collectButton", collectButton);
    f("inProgressIndicator", inProgressIndicator);
}

void RewardCardDisplay::Awake() {
    collectButton->Clicked.Add([this] { CollectButtonClicked(); });
}

void RewardCardDisplay::CollectButtonClicked() {
    // The card's own reward has the bare short code as its key, where a task's key also holds an
    // index. The index sent is one past the last task: 3 for a card with tasks 0 to 2.
    RewardCardsDisplay::RequestCollect(shortCode, shortCode, completedCardIndex, "CollectButtonClicked");
}

bool RewardCardDisplay::Show(const RewardCard& card, const RewardCardStatus& status, int64_t now,
                             const std::optional<std::string>& pendingKey) {
    const auto taskCount = static_cast<int>(card.Tasks.size());
    const int completed = status.CompletedCount;
    const int collected = status.CollectedCount;
    shortCode = card.ShortCode;
    completedCardIndex = taskCount;

    SetText(titleText, card.Title);
    SetText(descriptionText, card.Description);
    rewardGoods->SetAmount(card.RewardGoods);
    // Two completed tasks of five fill 0.4. The clamp caps a count above the number of tasks, and
    // a card without tasks gets 0 instead of a division by zero.
    if (progressImage) {
        progressImage->FillAmount =
            taskCount > 0 ? Engine::Clamp01(static_cast<float>(completed) / static_cast<float>(taskCount)) : 0;
    }
    ShowRotation(card, now);
    // With three tasks, 3 completed and 3 collected push "IsCompleted" alone; 4 and 4 push
    // "IsCollected" as well.
    const bool isCompleted = collected == completed && collected >= taskCount;
    Push("IsCompleted", isCompleted);
    Push("IsCollected", collected > taskCount);
    UpdateTasks(card, status);

    // The next task to collect, or -1 if there is none. With three tasks, 2 completed and 1
    // collected give 1, while 2 and 2 give -1.
    const int collectableTask = collected >= 0 && collected < std::min(completed, taskCount) ? collected : -1;
    // The key can match only the card itself or that next task. An empty key matches neither, and
    // nothing is pending once the card's own reward is taken.
    const bool isPending =
        (!isCompleted || collected <= taskCount) &&
        (pendingKey == shortCode || pendingKey == RewardCardTaskDisplay::KeyOf(shortCode, collectableTask));
    SetShown(inProgressIndicator, isPending);
    return isPending;
}

void RewardCardDisplay::ShowRotation(const RewardCard& card, int64_t now) {
    const bool rotates = card.RotationCycle > 0;
    bool open = true;
    int64_t remaining = 0;
    // Before the first start the card is closed and counts down to it. RotationPhase is asked only
    // from the start onwards.
    if (rotates && now < card.RotationStart) {
        open = false;
        remaining = card.RotationStart - now;
    } else if (rotates) {
        // Each cycle begins with the open part. With a duration of 3600 and a cycle of 86400,
        // phase 1000 is open for 2600 more seconds, and phase 4000 is closed for another 82400.
        const int64_t phase = card.RotationPhase(now);
        open = phase < card.RotationDuration;
        remaining = (open ? card.RotationDuration : card.RotationCycle) - phase;
    }
    Push("HasRotation", rotates);
    Push("IsOpenInRotation", open);
    Push("RotationRemaining", remaining);
    SetText(rotationRemainingText, FormatUtils::FormatCountdownTimeString(remaining));
}

void RewardCardDisplay::UpdateTasks(const RewardCard& card, const RewardCardStatus& status) {
    for (size_t index = 0; index < card.Tasks.size(); ++index) {
        // Rows are reused between calls. The index rises by one, so at most one row is missing
        // here.
        if (index == taskDisplays.size())
            taskDisplays.emplace_back(&Engine::Instantiate(*taskTemplate, tasksContainer));
        taskDisplays[index]->Show(card, static_cast<int>(index), status);
    }
    // The object is destroyed before pop_back, because it is reached through the last element.
    for (; taskDisplays.size() > card.Tasks.size(); taskDisplays.pop_back())
        Engine::Destroy(&taskDisplays.back()->Object());
}

}  // namespace Brimvale
