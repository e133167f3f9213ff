#pragma once

#include <span>
#include <vector>

#include "engine/render/rect.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// Keeps the name tags over the cars from piling up on one another. Where two tags meet on screen, the one over the
/// nearer car stays where it is and the other rises above it; only one that would have to rise too far fades out
/// until it is in the clear again. A tag slides in from the screen's edges to be read whole while its car is in view,
/// and fades where it would sit over parts of the display that are kept clear.
class NameTagSpacing final : public Engine::Component {
public:
    /// Where one tag is on screen this frame, before it rises. Pixels, with y growing down the screen.
    struct Place {
        Engine::Rect Area;
        float Depth = 0;     ///< Metres in front of the camera.
        bool Shown = false;  ///< Whether it shows, or is on its way back, as things stand.
        float Gap = 0;       ///< Pixels that it keeps from nearer tags that show.
        float Lift = 0;      ///< Pixels by which it stands risen as things stand.
        float MaxLift = 0;   ///< Pixels that it may rise.
    };

    /// Where a tag goes.
    struct Spot {
        bool Shows = false;
        float Lift = 0;  ///< Pixels up the screen.

        bool operator==(const Spot&) const = default;
    };

    /// Where each tag may show: nearest first, each at the least rise that keeps its gap from every nearer tag that
    /// shows. One that has risen, or made way, comes down or back only once it is twice its gap clear, so that two
    /// tags at the edge of their gap do not take turns. A tag whose spot would come within its gap of one of
    /// `keptClear` makes way, and comes back on the same terms.
    static std::vector<Spot> Arrange(std::span<const Place> places, std::span<const Engine::Rect> keptClear = {});

    /// Moves and fades every tag towards what `Arrange` says for the camera's present view, keeping them off
    /// `keptClear`, in pixels. Tags out of sight are left out.
    static void SpaceOut(std::span<const Engine::Ref<NameTagSpacing>> tags, float deltaTime,
                         std::span<const Engine::Rect> keptClear = {});

    void Describe(Engine::Fields& f) override;

private:
    ObjectRef plate;           ///< The part that must stay readable; the whole tag when unset.
    ObjectRef riser;           ///< What rises, the plate and its tip; nothing rises when unset.
    float fadeSeconds = 0.2f;  ///< From fully shown to gone, and back.
    float gap = 10;            ///< Layout units between tags; the point under a plate needs some.
    float maxLift = 0;         ///< Layout units that the riser may go up.
    float liftSpeed = 600;     ///< Layout units a second at which it goes up and down.
    float screenMargin = 0;    ///< Screen layout units that the plate keeps from the screen's edges.
    GroupRef fade;             ///< Found or added on the tag when it is first spaced out.
    bool shown = true;
    float lift = 0;            ///< Layout units by which the riser stands risen.
    Engine::Vec2 slide{0, 0};  ///< Layout units by which the riser stands moved to keep the plate on screen.
};

}  // namespace Brimvale
