#include "engine/ui/label.h"
#include "menus/hub/menu_manager.h"
#include "widgets/menu_fixture.h"

namespace Brimvale {
namespace {

class HubTest : public MenuTest {};

TEST_F(HubTest, ACounterThatChangesAgainMidFlashGoesBackToItsOwnColour) {
    const Engine::Ui::Label& coins = *MenuManager::Instance()->cashValue;
    const Engine::Color resting = coins.Tint;
    Account().cash() += 100;
    Play("wait 0.4");
    ASSERT_NE(coins.Tint, resting);  // Flashing.
    Account().cash() -= 30;
    Play("wait 3");
    EXPECT_EQ(coins.Tint, resting);
    EXPECT_EQ(coins.Text(), std::to_string(Account().cash()));
}

}  // namespace
}  // namespace Brimvale
