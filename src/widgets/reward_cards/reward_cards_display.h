#pragma once

#include <map>
#include <optional>

#include "engine/base/event.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class RewardCardDisplay;
struct RewardCard;

/// The panel of all reward cards. It refreshes them every server second, and at once after a tap.
class RewardCardsDisplay final : public Engine::Component {
public:
    Engine::Event<> OnCloseButtonClicked;

    /// Cards already on show keep their places; new ones are added in the order of their urgency.
    void UpdateCards();

    /// The key of a collect tap whose answer is still awaited: a card's code, or "code/task index".
    static std::optional<std::string> GetShortCodeOfCurrentlyPendingCollectRequestOfCard();
    /// Passes a collect tap on to the hub, unless an earlier one is pending. `handlerName` is for the log.
    static void RequestCollect(const std::string& key, const std::string& cardShortCode, int taskIndex,
                               std::string_view handlerName);

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override { Refresh(); }
    void Update() override;
    void Refresh();
    RewardCardDisplay& DisplayFor(const RewardCard& card);

    Engine::Ref<RewardCardDisplay> cardDisplayTemplate;
    ObjectRef cardsContainer;

    std::map<std::string, Engine::Ref<RewardCardDisplay>> rewardCardsByShortCode;
    int64_t nextUpdate = 0;  ///< Server seconds.
};

}  // namespace Brimvale
