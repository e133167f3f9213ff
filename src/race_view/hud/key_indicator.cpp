/*
 * Asks the input every frame whether one of the configured keys is down and passes the answer on;
 * without keys it is false.
 */
#include "race_view/hud/key_indicator.h"

#include "widgets/common/ui.h"

namespace Brimvale {

void KeyIndicator::Describe(Engine::Fields& f) {
    f.Required("keys", keys);
    f.Required("animator", animator);
}

void KeyIndicator::Update() {
    const auto isHeld = [](Engine::Key key) { return Engine::Input::Current().IsHeld(key); };
    animator->SetBool("IsKeyHeld", std::ranges::any_of(keys, isHeld));
}

}  // namespace Brimvale
