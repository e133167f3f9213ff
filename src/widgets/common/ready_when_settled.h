#pragma once

#include <optional>

#include "engine/render/rect.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Keeps the control beside it deaf until the player has had it in full view, holding still, for a while. A button
/// that slides in under a thumb that was busy a moment ago then takes no tap that was meant for what was there before.
/// It starts over whenever its object is shown again, and tells an animator beside it through "IsReady".
class ReadyWhenSettled final : public Engine::Component {
public:
    /// Whether the control takes taps yet.
    bool IsReady() const { return ready; }

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override;
    void Update() override;
    void SetReady(bool value);

    float settledSeconds = 1.7f;  ///< Real seconds in full view and at rest before it takes taps.
    float tolerance = 1;          ///< Pixels that it may move in a frame and still count as at rest.
    std::optional<Engine::Rect> lastPlace;
    float settledFor = 0;
    bool ready = false;
};

}  // namespace Brimvale
