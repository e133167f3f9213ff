#pragma once

#include "menus/flow/menu_state.h"

namespace Brimvale {

/// Waits a moment, then leads to the login.
class SplashScreenState final : public MenuState {
public:
    using MenuState::MenuState;

    void Tick() override;

    float Timer = 0;                 ///< Seconds spent here.
    float ShowSplashForSeconds = 3;  ///< The presentation overwrites it with the designer's value.
};

}  // namespace Brimvale
