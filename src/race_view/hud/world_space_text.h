#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

/// A text that floats in the scene. Its world canvas keeps it facing the camera.
class WorldSpaceText : public Engine::Component {
public:
    /// Also fires the animator's "TriggerTextChanged".
    void SetText(std::string_view text);

    void Describe(Engine::Fields& f) override;

private:
    LabelRef displayedText;
    AnimatorRef animator;  ///< The object's own when unset; there need be none.
};

/// The name over another racer's car.
class PlayerNameTag final : public WorldSpaceText {};

}  // namespace Brimvale
