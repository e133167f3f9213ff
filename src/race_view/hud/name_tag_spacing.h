#pragma once

#include <span>
#include <vector>

#include "engine/render/rect.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Keeps the name tags over the cars from piling up on one another. Where two tags meet on screen, the one over the
/// nearer car stays and the other fades out until it is in the clear again.
class NameTagSpacing final : public Engine::Component {
public:
    /// Where one tag is on screen this frame.
    struct Place {
        Engine::Rect Area;   ///< In pixels.
        float Depth = 0;     ///< Metres in front of the camera.
        bool Shown = false;  ///< Whether it shows, or is on its way back, as things stand.
        float Gap = 0;       ///< Pixels that it keeps from nearer tags that show.
    };

    /// Which of the tags may show: those that keep their gap from every nearer tag that shows. One that has made way
    /// comes back only once it is twice its gap clear, so that two tags at the edge of their gap do not take turns.
    static std::vector<bool> WhichShow(std::span<const Place> places);

    /// Fades every tag towards what `WhichShow` says for the camera's present view. Tags out of sight are left out.
    static void SpaceOut(std::span<const Engine::Ref<NameTagSpacing>> tags, float deltaTime);

    void Describe(Engine::Fields& f) override;

private:
    ObjectRef plate;           ///< The part that must stay readable; the whole tag when unset.
    float fadeSeconds = 0.2f;  ///< From fully shown to gone, and back.
    float gap = 10;            ///< Layout units between tags; the point under a plate needs some.
    GroupRef fade;             ///< Found or added on the tag when it is first spaced out.
    bool shown = true;
};

}  // namespace Brimvale
