#pragma once

#include "menus/flow/menu_state.h"

namespace Brimvale {

/// The car collection. Its presentation does all the work.
class CollectionScreenState final : public MenuState {
public:
    using MenuState::MenuState;
};

}  // namespace Brimvale
