#pragma once

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class OptionsScreen;
class OptionsScreenState;

/// Shows the options panel, which is made on the first visit and kept.
class VisualOptionsScreenState final : public MenuView {
public:
    explicit VisualOptionsScreenState(OptionsScreenState& optionsScreenState);

    void OnEnter() override;
    void OnExit() override;

private:
    void CreatePanel();
    /// Deletes the account, and what the menus remember of its player.
    void ResetPlayer();

    OptionsScreenState& optionsScreenState;
    Engine::Ref<OptionsScreen> optionsScreen;
    Engine::Subscriptions buttons;
};

}  // namespace Brimvale
