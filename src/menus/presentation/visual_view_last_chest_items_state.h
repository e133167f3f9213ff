#pragma once

#include "menus/presentation/menu_view.h"

namespace Brimvale {

class ViewLastChestItemsState;

/// Lets the player open the last chest. Its goods count as seen after a few seconds, even if the game is quit then.
class VisualViewLastChestItemsState final : public MenuView {
public:
    explicit VisualViewLastChestItemsState(ViewLastChestItemsState& viewLastChestItemsScreen);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float frameDeltaTime) override;

private:
    ViewLastChestItemsState& viewLastChestItemsScreen;
    float secondsVisible = 0;
    bool autoAcknowledgeDone = false;
};

}  // namespace Brimvale
