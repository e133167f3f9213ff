#include "widgets/home/home_menu_button.h"

#include "engine/animation/animator.h"

namespace Brimvale {

// The selected look must not play again each time the bar comes back.
void HomeMenuButton::Awake() {
    if (FindAnimator()) animator->RetainState = true;
}

}  // namespace Brimvale
