/*
 * Keeps one display per reward card in step with the current game. Update compares the server
 * clock with the next due time and refreshes when that is reached or when a tap has asked for it.
 * A refresh sorts the cards, creates or updates their displays and destroys those whose card is
 * gone. Taps enter through RequestCollect, which records them in the shared CollectRequest before
 * it calls the hub and turns further taps away while one is pending. The record lapses with time,
 * or as soon as no card's Show returns true for it.
 */
#include "widgets/reward_cards/reward_cards_display.h"

#include "core/game.h"
#include "core/startup/game_manager.h"
#include "core/util/format.h"
#include "menus/hub/menu_manager.h"
#include "services/backend/backend_time.h"
#include "services/cards/reward_cards_manager.h"
#include "widgets/common/ui.h"
#include "widgets/reward_cards/reward_card_display.h"

namespace Brimvale {
namespace {

constexpr int64_t kUpdateRateInSeconds = 1;
// Also the longest that a lost answer can block further taps.
constexpr int64_t kMaxCollectRequestWaitTimeSecs = 5;

/// The last collect tap. It is shared by all panels, and outlasts hiding them.
struct CollectRequest {
    std::optional<std::string> Key;
    int64_t Time = 0;  ///< Server seconds.
    bool ImmediateUpdateRequested = false;

    static CollectRequest& Last() { return Engine::Scene::Current().Shared<CollectRequest>(); }
};

/// Lower comes first: cards with a reward waiting, open cards by the time they have left, finished ones, closed ones.
int64_t SortKey(const RewardCard& card, const RewardCardStatusMap& statuses, int64_t now) {
    // The -1 of a card that is always open must not turn the order round.
    const int64_t cycle = std::abs(int64_t{card.RotationCycle});
    const int64_t phase = card.RotationPhase(now);
    // With a cycle of 100 and a duration of 40, phase 30 leaves 40 - 30 = 10, while phase 70 is
    // closed and gives 400 - 70 = 330.
    const int64_t remaining = (phase < card.RotationDuration ? card.RotationDuration : 4 * cycle) - phase;

    const auto found = statuses.find(card.ShortCode);
    if (found == statuses.end()) return remaining;
    const RewardCardStatus& status = found->second;
    const auto taskCount = std::ssize(card.Tasks);
    if (status.CompletedCount == taskCount && status.CollectedCount == taskCount) return remaining - 2 * cycle;
    if (status.CollectedCount < status.CompletedCount) return remaining - cycle;
    return status.CollectedCount >= taskCount ? remaining + cycle : remaining;
}

}  // namespace

void RewardCardsDisplay::Describe(Engine::Fields& f) {
    f.Required("cardDisplayTemplate", cardDisplayTemplate);
    f.Required("cardsContainer", cardsContainer);
    f.Operation("CloseButtonClicked", [this] { OnCloseButtonClicked(); });
}

void RewardCardsDisplay::Update() {
    // The flag is cleared even when the second is up anyway, so one tap does not cause two
    // refreshes.
    const bool requested = std::exchange(CollectRequest::Last().ImmediateUpdateRequested, false);
    if (requested || BackendTime::NowSeconds() >= nextUpdate) Refresh();
}

void RewardCardsDisplay::Refresh() {
    // Set before the cards are updated, so that without a game the next try also waits a second.
    nextUpdate = BackendTime::NowSeconds() + kUpdateRateInSeconds;
    UpdateCards();
}

void RewardCardsDisplay::UpdateCards() {
    const Game* game = GameManager::CurrentGame();
    if (!game) return;
    const RewardCardStatusMap& statuses = game->RewardCardsManager->RewardCardStatuses();
    const int64_t now = BackendTime::NowSeconds();

    std::vector<const RewardCard*> cards;
    for (const RewardCard& card : game->RewardCardsManager->RewardCards()) cards.push_back(&card);
    std::ranges::stable_sort(cards, {}, [&](const RewardCard* card) { return SortKey(*card, statuses, now); });

    // Starts as a copy of all displays and loses each card that still exists. The final loop can
    // erase from the member because it walks this copy.
    auto cardsToRemove = rewardCardsByShortCode;
    bool pendingShown = false;
    for (const RewardCard* card : cards) {
        cardsToRemove.erase(card->ShortCode);
        const auto status = statuses.find(card->ShortCode);
        // Unlike ||, |= does not short-circuit, so Show runs for the remaining cards after one has
        // returned true.
        pendingShown |= DisplayFor(*card).Show(*card, status == statuses.end() ? RewardCardStatus() : status->second,
                                               now, GetShortCodeOfCurrentlyPendingCollectRequestOfCard());
    }
    if (!pendingShown) CollectRequest::Last().Key.reset();

    for (const auto& [shortCode, display] : cardsToRemove) {
        Engine::Destroy(&display->Object());
        rewardCardsByShortCode.erase(shortCode);
    }
}

RewardCardDisplay& RewardCardsDisplay::DisplayFor(const RewardCard& card) {
    // A new code gets an empty entry here, which is filled through the reference.
    Engine::Ref<RewardCardDisplay>& display = rewardCardsByShortCode[card.ShortCode];
    if (!display) display = &Engine::Instantiate(*cardDisplayTemplate, cardsContainer);
    return *display;
}

std::optional<std::string> RewardCardsDisplay::GetShortCodeOfCurrentlyPendingCollectRequestOfCard() {
    const CollectRequest& request = CollectRequest::Last();
    // A request made at 100 is pending up to 105. The absolute value also ends the wait if the
    // clock is set back further than that, to 90 for example.
    return std::abs(BackendTime::NowSeconds() - request.Time) <= kMaxCollectRequestWaitTimeSecs ? request.Key
                                                                                                : std::nullopt;
}

void RewardCardsDisplay::RequestCollect(const std::string& key, const std::string& cardShortCode, int taskIndex,
                                        std::string_view handlerName) {
    // An ignored tap leaves the record alone, so repeated tapping does not prolong the wait.
    if (const auto pending = GetShortCodeOfCurrentlyPendingCollectRequestOfCard()) {
        return Engine::Log::Info(Format("{0} ignored: {1}, because pending {2}", handlerName, key, *pending));
    }
    CollectRequest::Last() = {key, BackendTime::NowSeconds(), true};
    MenuManager::Instance()->RewardCardCollectButtonClicked(cardShortCode, taskIndex);
}

}  // namespace Brimvale
