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

/// The least rise from `from` up at which `area`, grown by `margin`, meets none of `taken`.
std::optional<float> LeastClearLift(const Engine::Rect& area, float margin, float from, float most,
                                    std::span<const Engine::Rect> taken) {
    float lift = from;
    for (std::size_t tries = 0; tries <= taken.size() && lift <= most; ++tries) {
        const Engine::Rect needed = area.Moved({0, -lift}).Grown(margin);
        const auto blocking =
            std::ranges::find_if(taken, [&](const Engine::Rect& other) { return Overlap(needed, other); });
        if (blocking == taken.end()) return lift;
        lift = area.Max.y + margin - blocking->Min.y;
    }
    return std::nullopt;
}

}  // namespace

void NameTagSpacing::Describe(Engine::Fields& f) {
    f("plate", plate);
    f("riser", riser);
    f("fadeSeconds", fadeSeconds);
    f("gap", gap);
    f("maxLift", maxLift);
    f("liftSpeed", liftSpeed);
}

std::vector<NameTagSpacing::Spot> NameTagSpacing::Arrange(std::span<const Place> places) {
    std::vector<size_t> nearestFirst(places.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    std::ranges::stable_sort(nearestFirst, {}, [&](size_t index) { return places[index].Depth; });

    std::vector<Spot> spots(places.size());
    std::vector<Engine::Rect> taken;
    for (const size_t index : nearestFirst) {
        const Place& place = places[index];
        const bool settled = place.Shown && place.Lift <= 0;
        // Staying as low as it stands needs its gap; coming lower, or back, needs twice that.
        std::optional<float> lift = LeastClearLift(place.Area, settled ? place.Gap : 2 * place.Gap, 0, 0, taken);
        if (!lift && place.Shown) lift = LeastClearLift(place.Area, place.Gap, place.Lift, place.MaxLift, taken);
        if (!lift) lift = LeastClearLift(place.Area, 2 * place.Gap, 0, place.MaxLift, taken);
        if (!lift) continue;
        spots[index] = {.Shows = true, .Lift = *lift};
        taken.push_back(place.Area.Moved({0, -*lift}));
    }
    return spots;
}

void NameTagSpacing::SpaceOut(std::span<const Engine::Ref<NameTagSpacing>> tags, float deltaTime) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;

    std::vector<NameTagSpacing*> inSight;
    std::vector<Place> places;
    std::vector<float> pixelsPerUnit;
    std::vector<Engine::Vec2> upInUnits;
    for (const Engine::Ref<NameTagSpacing>& tag : tags) {
        if (!tag || !tag->Object().ActiveInHierarchy()) continue;
        const auto* canvas = tag->Object().GetComponent<Engine::Ui::Canvas>();
        const std::optional<Engine::Affine2> toPixels = canvas ? canvas->ToPixels() : std::nullopt;
        if (!toPixels) continue;
        const float scale = glm::length(toPixels->ApplyToVector({0, 1}));
        upInUnits.push_back(glm::normalize(toPixels->Inverse().ApplyToVector({0, -1})));
        const Engine::GameObject& readable = tag->plate ? *tag->plate : tag->Object();
        inSight.push_back(tag.Get());
        pixelsPerUnit.push_back(scale);
        places.push_back({.Area = Engine::Ui::ScreenRectOf(readable).Moved({0, tag->lift * scale}),
                          .Depth = camera->WorldToScreen(tag->Object().Position()).z,
                          .Shown = tag->shown,
                          .Gap = tag->gap * scale,
                          .Lift = tag->lift * scale,
                          .MaxLift = tag->riser ? tag->maxLift * scale : 0});
    }

    const std::vector<Spot> spots = Arrange(places);
    for (size_t index = 0; index < inSight.size(); ++index) {
        NameTagSpacing& tag = *inSight[index];
        tag.shown = spots[index].Shows;
        if (!tag.fade) tag.fade = tag.Object().GetComponent<Engine::Ui::CanvasGroup>();
        if (!tag.fade) tag.fade = &tag.Object().AddComponent<Engine::Ui::CanvasGroup>();
        const float step = tag.fadeSeconds > 0 ? deltaTime / tag.fadeSeconds : 1;
        const float target = tag.shown ? 1.0f : 0.0f;
        tag.fade->Alpha += std::clamp(target - tag.fade->Alpha, -step, step);

        // A tag that fades out keeps its place, so that it does not slide as it goes.
        if (!tag.riser || !tag.shown) continue;
        const float targetLift = spots[index].Lift / pixelsPerUnit[index];
        const float liftStep = tag.liftSpeed * deltaTime;
        tag.lift += std::clamp(targetLift - tag.lift, -liftStep, liftStep);
        const Engine::Vec2 risen = upInUnits[index] * tag.lift;
        tag.riser->SetLocalPosition({risen, tag.riser->LocalPosition().z});
    }
}

}  // namespace Brimvale
