/*
 * Tests reward cards and the opening of a reward chest, from a single card's display up to the
 * screens in the running game. The card tests set a status by hand and show it on a display of
 * their own, while the chest tests put goods into the account and wait for the game to bring up
 * the chest. Many checks depend on the time since the last tap, so the waits are part of what is
 * tested.
 */
#include "services/backend/backend_time.h"
#include "services/cards/reward_cards_manager.h"
#include "widgets/chests/reward_chest_opening_screen.h"
#include "widgets/menu_fixture.h"
#include "widgets/reward_cards/reward_card_display.h"
#include "widgets/reward_cards/reward_cards_display.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;

class RewardCardTest : public MenuTest {
protected:
    /// Shows `card` at the server second 0.
    void Show(int completed, int collected) {
        status.CompletedCount = completed;
        status.CollectedCount = collected;
        display.Show(card, status, 0, std::nullopt);
        Play("wait 0.1");
    }
    Engine::GameObject& Part(std::string_view name) const { return Below(display.Object(), name); }
    /// For each task, whether that part of it is shown.
    std::vector<bool> TasksShowing(std::string_view name) const {
        // The result has one entry for each task, in the order of the children, so a test can
        // state the whole row at once.
        std::vector<bool> shown;
        for (const auto* task : Part("Tasks").Children()) shown.push_back(Below(*task, name).ActiveSelf());
        return shown;
    }

    // A copy, so a test can change tasks and times without touching the manager's cards. The base
    // class has started the game by the time this is initialised.
    RewardCard card = TheGame().RewardCardsManager->RewardCards().front();  ///< One race, two races, one race.
    RewardCardStatus status;
    RewardCardDisplay& display = *Engine::Instantiate(Engine::Scene::Current().LoadPrefab("screens/cards/card"))
                                      .GetComponent<RewardCardDisplay>();
};

TEST_F(RewardCardTest, OffersEachRewardInTurn) {
    // Two tasks are completed and one is collected: the first is done, the second can be
    // collected, and the third is still open. The bar counts completed tasks, 2 of 3.
    Show(2, 1);
    EXPECT_THAT(TasksShowing("Done"), ElementsAre(true, false, false));
    EXPECT_THAT(TasksShowing("Collect"), ElementsAre(false, true, false));
    EXPECT_FLOAT_EQ(Part("CardProgress").GetComponent<Engine::Ui::Panel>()->FillAmount, 2.0f / 3);
    EXPECT_FALSE(Part("CollectPrize").ActiveSelf());
    Show(3, 3);
    EXPECT_TRUE(Part("CollectPrize").ActiveSelf());
    // The collected count goes one past the three tasks, because the prize of the card itself
    // counts as the fourth.
    Show(3, 4);
    EXPECT_TRUE(Part("Claimed").ActiveSelf());
    EXPECT_FALSE(Part("CollectPrize").ActiveSelf());
}

TEST_F(RewardCardTest, CountsDownToItsFirstOpening) {
    card.RotationStart = 100;
    card.RotationDuration = 3600;
    card.RotationCycle = 86400;
    Show(0, 0);
    // Show uses server second 0 and the rotation starts at second 100, which leaves 1 minute 40
    // seconds.
    EXPECT_EQ(TextOf(Part("Timer")), "in|1m 40s");
}

TEST_F(RewardCardTest, CopesWithABadFormatAndATaskWithoutDistance) {
    // The task that is kept asks for two races, so one play gives "1 / 2" and half a bar, even
    // though the format cannot be used.
    card.Tasks = {card.Tasks[1]};
    card.Tasks[0].ProgressFormat = "{7} of {";
    status.ConditionData.TotalPlays = 1;
    Show(0, 0);
    EXPECT_EQ(TextOf(Part("ProgressInfo")), "1 / 2");
    EXPECT_FLOAT_EQ(Part("Fill").GetComponent<Engine::Ui::Panel>()->FillAmount, 0.5f);
    // An empty condition has no distance to measure, and the bar is then shown full.
    card.Tasks[0].Condition = RewardConditionLogic();
    Show(0, 0);
    EXPECT_FLOAT_EQ(Part("Fill").GetComponent<Engine::Ui::Panel>()->FillAmount, 1);
}

TEST_F(MenuTest, CardsWithARewardWaitingComeFirst) {
    // With counts of 3 and 4 nothing is left to collect, while 1 and 0 leave one reward waiting,
    // which puts that card first.
    Account().RewardCardsRotationData["CARD_ROOKIE"] = {"CARD_ROOKIE", 3, 4};
    Account().RewardCardsRotationData["CARD_WINNER"] = {"CARD_WINNER", 1, 0};
    Open(&MainMenuState::RewardCardsAction);
    std::vector<std::string> titles;
    for (const auto* card : Below(Find<RewardCardsDisplay>().Object(), "CardRow").Children()) {
        titles.push_back(TextOf(Below(*card, "CardTitle")));
    }
    EXPECT_THAT(titles, ElementsAre("Winner's Circle", "Sideways Club", "Daredevil", "Learner Plates", "Happy Hours",
                                    "Daily Drive", "Weekend Cup"));
}

TEST_F(MenuTest, ASecondCollectIsIgnoredWhileTheFirstIsPending) {
    std::vector<int> sent;
    const auto listener = MenuManager::Instance()->RewardCardCollectButtonClicked.Subscribe(
        [&](const std::string& /*card*/, int task) { sent.push_back(task); });
    // The two requests have different keys, yet only task 0 is sent: a pending collect holds back
    // the other tasks too. After 6.1 seconds a new request goes through again.
    for (const int task : {0, 1}) RewardCardsDisplay::RequestCollect("A/" + std::to_string(task), "A", task, "Tap");
    Play("wait 6.1");
    RewardCardsDisplay::RequestCollect("A/2", "A", 2, "Tap");
    EXPECT_THAT(sent, ElementsAre(0, 2));
}

class ChestTest : public MenuTest {
protected:
    ChestTest() {
        Account().LastOpenedRewardChestItems = {"CHEST_GOLD", {{"CASH", 450}, {"CAR_TEATIME", 2}, {"GEMS", 3}}};
        Play("wait-text \"Tap to open\"");
    }
    void Tap(const std::string& thenWaitSeconds) {
        screen.OnRewardScreenClicked();
        Play("wait " + thenWaitSeconds);
    }
    std::string Revealed() const { return TextOf(Below(screen.Object(), "Goods")); }

    // Initialised before the constructor's body has added the chest, which works because Find also
    // looks at inactive objects.
    RewardChestOpeningScreen& screen = Find<RewardChestOpeningScreen>();
};

TEST_F(ChestTest, RevealsItsGoodsOneByOneAndThenLeaves) {
    Tap("0.5");
    Tap("0.4");  // Too soon to hurry it.
    EXPECT_EQ(Revealed(), "");
    // Now 1.2 seconds after the first tap, only the cash is out. The second tap, at 0.5 seconds,
    // has changed nothing.
    Play("wait 0.3");
    EXPECT_EQ(Revealed(), "+|450");
    Play("wait 1.5");
    EXPECT_EQ(Revealed(), "+|450|Teatime|+|2|+|3");
    Tap("0.5");
    EXPECT_EQ(Menu().Screens().CurrentStateName(), "HomeScreenState");
}

TEST_F(ChestTest, ATapHurriesIt) {
    Tap("0.85");
    // At 0.85 seconds a tap does count: 0.1 seconds later all the goods are out, earlier than even
    // the first one would come by itself.
    Tap("0.1");
    EXPECT_EQ(Revealed(), "+|450|Teatime|+|2|+|3");
}

TEST_F(ChestTest, ItsGoodsOutlastTheAutomaticAcknowledgement) {
    Play("wait 4.5");
    EXPECT_TRUE(Account().LastOpenedRewardChestItems.HasOpenedRewardChestItemsToAcknowledge());
    Play("wait 1");
    EXPECT_FALSE(Account().LastOpenedRewardChestItems.HasOpenedRewardChestItemsToAcknowledge());
    // The account's entry has been acknowledged by now, so the screen must reveal the goods
    // without it.
    Tap("3");
    EXPECT_EQ(Revealed(), "+|450|Teatime|+|2|+|3");
}

}  // namespace
}  // namespace Brimvale
