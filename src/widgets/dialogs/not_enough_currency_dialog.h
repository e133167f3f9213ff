#pragma once

#include "widgets/dialogs/generic_dialog.h"

namespace Brimvale {

/// Says which currency is short for a race, and closes by itself.
class NotEnoughCurrencyDialog final : public GenericDialog {
public:
    struct CurrencyDialogInfo {
        std::string ShortCode;
        SpritePtr Sprite;

        void Describe(Engine::Fields& f);
    };

    ImageRef CurrencyImage;
    float VisibilityDelay = 5;  ///< Seconds from when it was shown; opening it again meanwhile does not add any.

    void Open(std::string_view currencyShortCode);
    void OnElementTapped() { Close(); }

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override { secondsShown = 0; }
    void Update() override;

    std::vector<CurrencyDialogInfo> currencyIcons;
    float secondsShown = 0;
};

}  // namespace Brimvale
