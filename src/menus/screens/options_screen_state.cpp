#include "menus/screens/options_screen_state.h"

#include "core/game.h"
#include "services/backend/backend.h"

namespace Brimvale {

void OptionsScreenState::ResetPlayer() {
    Game.MainThread.Then(Game.Backend.DeletePlayer(), [this](const auto& deletion) {
        deletion.Error();  // The backend has logged a failure, and has forgotten the user ID all the same.
        Game.Navigation.ToLogin();
    });
}

}  // namespace Brimvale
