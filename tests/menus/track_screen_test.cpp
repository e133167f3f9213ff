/*
 * Opens the race and the challenge screens in the real menu and checks that each track tile shows
 * an active picture with an image assigned.
 */
#include "engine/ui/graphics.h"
#include "menus/hub/menu_manager.h"
#include "widgets/home/home_track_button.h"
#include "widgets/menu_fixture.h"

namespace Brimvale {
namespace {

class TrackScreenTest : public MenuTest {};

TEST_F(TrackScreenTest, EveryShippedTrackHasATileWithAPicture) {
    for (const auto screen : {&MainMenuState::RaceScreenAction, &MainMenuState::ChallengesScreenAction}) {
        Open(screen);
        // Gives the list time to arrive and its tiles to be built.
        Play("wait 1");
        const auto tiles = MenuManager::Instance()->homeTracksRoot->GetComponentsInChildren<HomeTrackButton>();
        // Without a minimum, an empty list would skip the loop and pass.
        EXPECT_GE(tiles.size(), 5u);
        for (const HomeTrackButton* tile : tiles) {
            SCOPED_TRACE(tile->Object().Name);
            const Engine::GameObject& picture = Below(tile->Object(), "Picture");
            EXPECT_TRUE(picture.ActiveSelf());
            EXPECT_TRUE(Engine::Ref(picture.GetComponent<Engine::Ui::Image>())->Picture);
        }
    }
}

}  // namespace
}  // namespace Brimvale
