/*
 * Hands changed constants to the home screen's news and reads back the texts on display. Each step
 * replaces the constants as a whole and then lets a little over a second pass, the time within
 * which the news must follow.
 */
#include "widgets/home/home_screen_news.h"
#include "widgets/menu_fixture.h"

namespace Brimvale {
namespace {

TEST_F(MenuTest, TheNewsFollowsTheServerWithinASecondEvenWhenItOnlySwapsItsTexts) {
    const Engine::GameObject& news = Find<HomeScreenNews>().Object();
    GlobalGameConstants constants = *TheGame().GameConstants;
    const auto show = [&](std::string type, std::string title, std::string content) {
        constants.MainScreenNewsType = std::move(type);
        constants.MainScreenNewsTitle = std::move(title);
        constants.MainScreenNewsContent = std::move(content);
        HomeScreenNews::SetGlobalConstants(std::make_shared<const GlobalGameConstants>(constants));
        Play("wait 1.1");
        return TextOf(news);
    };

    EXPECT_EQ(show("Pit news", "Big race", "Sunday"), "Pit news|Big race|Sunday");
    // The same two texts change places here, so a check for new words alone would miss the change.
    EXPECT_EQ(show("Big race", "Pit news", "Sunday"), "Big race|Pit news|Sunday");
    EXPECT_EQ(show("Pit news", "", "Sunday"), "Pit news|Sunday");
    // An empty title switches its label off, while the other two stay on.
    EXPECT_FALSE(Below(news, "Headline").ActiveSelf());
    EXPECT_TRUE(Below(news, "Kind").ActiveSelf() && Below(news, "Story").ActiveSelf());
}

}  // namespace
}  // namespace Brimvale
