#pragma once

#include "engine/base/event.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// The sound switches and volumes. Every change is stored at once, and the controls show what is stored.
class OptionsScreen final : public Engine::Component {
public:
    Engine::Event<> OnCloseButtonClicked;
    Engine::Event<> OnResetPlayerButtonClicked;

    void SetPlayerId(std::string id);
    /// The served backend's address, or empty for the one that the game embeds.
    void SetServer(std::string url);
    void ResetPlayerButtonClicked() { OnResetPlayerButtonClicked(); }

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;
    void OnEnable() override { LoadValues(); }
    void LoadValues();

    Engine::Ref<Engine::Ui::Toggle> effectsToggle;
    Engine::Ref<Engine::Ui::Toggle> musicToggle;
    Engine::Ref<Engine::Ui::Slider> effectsSlider;  ///< Linear gain.
    Engine::Ref<Engine::Ui::Slider> musicSlider;
    ButtonRef resetPlayerButton;  ///< Never offered to the player.
    ButtonRef supportButton;
    ButtonRef closeButton;
    LabelRef playerIdText;
    LabelRef serverText;
    LabelRef offlineHintText;  ///< How to leave the server, shown only while on one.

    std::string playerId;
    std::string server;
};

}  // namespace Brimvale
