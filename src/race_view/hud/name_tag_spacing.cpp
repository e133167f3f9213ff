#include "race_view/hud/name_tag_spacing.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Brimvale {
namespace {

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// The least rise from `from` up at which `area`, grown by `margin`, meets none of `taken`. None where it would rise
/// further than `most` or meet one of `keptClear` first.
std::optional<float> LeastClearLift(const Engine::Rect& area, float margin, float from, float most,
                                    std::span<const Engine::Rect> taken, std::span<const Engine::Rect> keptClear) {
    float lift = from;
    for (std::size_t tries = 0; tries <= taken.size() && lift <= most; ++tries) {
        const Engine::Rect needed = area.Moved({0, -lift}).Grown(margin);
        const auto meets = [&](const Engine::Rect& other) { return Overlap(needed, other); };
        if (std::ranges::any_of(keptClear, meets)) return std::nullopt;
        const auto blocking = std::ranges::find_if(taken, meets);
        if (blocking == taken.end()) return lift;
        lift = area.Max.y + margin - blocking->Min.y;
    }
    return std::nullopt;
}

/// How far `area` must move to lie `margin` inside `screen`, on the axes where it fits.
Engine::Vec2 SlideInside(const Engine::Rect& area, float margin, const Engine::Rect& screen) {
    const Engine::Rect room = screen.Grown(-margin);
    Engine::Vec2 slide{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (area.Max[axis] - area.Min[axis] > room.Max[axis] - room.Min[axis]) continue;
        if (area.Min[axis] < room.Min[axis]) slide[axis] = room.Min[axis] - area.Min[axis];
        if (area.Max[axis] > room.Max[axis]) slide[axis] = room.Max[axis] - area.Max[axis];
    }
    return slide;
}

}  // namespace

void NameTagSpacing::Describe(Engine::Fields& f) {
    f("plate", plate);
    f("riser", riser);
    f("fadeSeconds", fadeSeconds);
    f("gap", gap);
    f("maxLift", maxLift);
    f("liftSpeed", liftSpeed);
    f("screenMargin", screenMargin);
}

std::vector<NameTagSpacing::Spot> NameTagSpacing::Arrange(std::span<const Place> places,
                                                          std::span<const Engine::Rect> keptClear) {
    std::vector<size_t> nearestFirst(places.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    std::ranges::stable_sort(nearestFirst, {}, [&](size_t index) { return places[index].Depth; });

    std::vector<Spot> spots(places.size());
    std::vector<Engine::Rect> taken;
    for (const size_t index : nearestFirst) {
        const Place& place = places[index];
        const bool settled = place.Shown && place.Lift <= 0;
        // Staying as low as it stands needs its gap; coming lower, or back, needs twice that.
        std::optional<float> lift =
            LeastClearLift(place.Area, settled ? place.Gap : 2 * place.Gap, 0, 0, taken, keptClear);
        if (!lift && place.Shown) {
            lift = LeastClearLift(place.Area, place.Gap, place.Lift, place.MaxLift, taken, keptClear);
        }
        if (!lift) lift = LeastClearLift(place.Area, 2 * place.Gap, 0, place.MaxLift, taken, keptClear);
        if (!lift) continue;
        spots[index] = {.Shows = true, .Lift = *lift};
        taken.push_back(place.Area.Moved({0, -*lift}));
    }
    return spots;
}

void NameTagSpacing::SpaceOut(std::span<const Engine::Ref<NameTagSpacing>> tags, float deltaTime,
                              std::span<const Engine::Rect> keptClear) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const Engine::Affine2 screenToPixels = Engine::Ui::Canvas::UnitsToPixels();
    const Engine::Rect screen = screenToPixels.Apply(Engine::Rect{{0, 0}, Engine::Ui::Canvas::ScreenSizeInUnits()});

    std::vector<NameTagSpacing*> inSight;
    std::vector<Place> places;
    std::vector<float> pixelsPerUnit;
    std::vector<Engine::Vec2> upInUnits;
    std::vector<Engine::Vec2> slides;  ///< Pixels.
    for (const Engine::Ref<NameTagSpacing>& tag : tags) {
        if (!tag || !tag->Object().ActiveInHierarchy()) continue;
        const auto* canvas = tag->Object().GetComponent<Engine::Ui::Canvas>();
        const std::optional<Engine::Affine2> toPixels = canvas ? canvas->ToPixels() : std::nullopt;
        if (!toPixels) continue;
        const float scale = glm::length(toPixels->ApplyToVector({0, 1}));
        upInUnits.push_back(glm::normalize(toPixels->Inverse().ApplyToVector({0, -1})));
        const Engine::GameObject& readable = tag->plate ? *tag->plate : tag->Object();
        const Engine::Vec3 anchor = camera->WorldToScreen(tag->Object().Position());
        const Engine::Rect atRest = Engine::Ui::ScreenRectOf(readable).Moved(
            toPixels->ApplyToVector(-tag->slide) + toPixels->ApplyToVector(-upInUnits.back() * tag->lift));
        // A tag is slid in only while its car is in view, or half a plate from it, as a car wider than its middle
        // is; one over a car gone beyond the edge goes with it.
        const float margin = screenToPixels.ApplyToVector({tag->screenMargin, 0}).x;
        const bool inView = tag->riser && screen.Grown(atRest.Width() / 2).Contains(Engine::Vec2(anchor));
        const Engine::Vec2 slide = inView ? SlideInside(atRest, margin, screen) : Engine::Vec2{0, 0};
        const Engine::Rect area = atRest.Moved(slide);
        const float roomAbove = std::max(area.Min.y - screen.Min.y - margin, 0.0f);
        inSight.push_back(tag.Get());
        pixelsPerUnit.push_back(scale);
        slides.push_back(slide);
        places.push_back({.Area = area,
                          .Depth = anchor.z,
                          .Shown = tag->shown,
                          .Gap = tag->gap * scale,
                          .Lift = tag->lift * scale,
                          .MaxLift = tag->riser ? std::min(tag->maxLift * scale, roomAbove) : 0});
    }

    const std::vector<Spot> spots = Arrange(places, keptClear);
    for (size_t index = 0; index < inSight.size(); ++index) {
        NameTagSpacing& tag = *inSight[index];
        tag.shown = spots[index].Shows;
        if (!tag.fade) tag.fade = tag.Object().GetComponent<Engine::Ui::CanvasGroup>();
        if (!tag.fade) tag.fade = &tag.Object().AddComponent<Engine::Ui::CanvasGroup>();
        const float step = tag.fadeSeconds > 0 ? deltaTime / tag.fadeSeconds : 1;
        const float target = tag.shown ? 1.0f : 0.0f;
        tag.fade->Alpha += std::clamp(target - tag.fade->Alpha, -step, step);

        if (tag.riser) {
            // A tag that fades out keeps its height, so that it does not drop as it goes, but stays on screen.
            if (tag.shown) {
                const float targetLift = spots[index].Lift / pixelsPerUnit[index];
                const float liftStep = tag.liftSpeed * deltaTime;
                tag.lift += std::clamp(targetLift - tag.lift, -liftStep, liftStep);
            }
            tag.slide = slides[index] / pixelsPerUnit[index];
            const Engine::Vec2 moved = tag.slide + upInUnits[index] * tag.lift;
            tag.riser->SetLocalPosition({moved, tag.riser->LocalPosition().z});
        }
        // One that is over a part kept clear before it could fade or rise away, as when its car comes up fast or it
        // is still rising to its spot, is hidden at once: a finger or an eye is on that part.
        const Engine::Rect plate = Engine::Ui::ScreenRectOf(tag.plate ? *tag.plate : tag.Object());
        const auto covers = [&](const Engine::Rect& kept) { return !plate.Intersection(kept).IsEmpty(); };
        if (std::ranges::any_of(keptClear, covers)) tag.fade->Alpha = 0;
    }
}

}  // namespace Brimvale
