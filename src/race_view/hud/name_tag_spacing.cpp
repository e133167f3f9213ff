#include "race_view/hud/name_tag_spacing.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Brimvale {
namespace {

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

void NameTagSpacing::Describe(Engine::Fields& f) {
    f("plate", plate);
    f("fadeSeconds", fadeSeconds);
    f("gap", gap);
}

std::vector<bool> NameTagSpacing::WhichShow(std::span<const Place> places) {
    std::vector<size_t> nearestFirst(places.size());
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    std::ranges::stable_sort(nearestFirst, {}, [&](size_t index) { return places[index].Depth; });

    std::vector<bool> shows(places.size(), false);
    std::vector<Engine::Rect> taken;
    for (const size_t index : nearestFirst) {
        const Place& place = places[index];
        const Engine::Rect needed = place.Area.Grown(place.Shown ? place.Gap : 2 * place.Gap);
        if (std::ranges::any_of(taken, [&](const Engine::Rect& other) { return Overlap(needed, other); })) continue;
        shows[index] = true;
        taken.push_back(place.Area);
    }
    return shows;
}

void NameTagSpacing::SpaceOut(std::span<const Engine::Ref<NameTagSpacing>> tags, float deltaTime) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const float pixelsPerUnit = Engine::Ui::Canvas::UnitsToPixels().ApplyToVector({1, 0}).x;

    std::vector<NameTagSpacing*> inSight;
    std::vector<Place> places;
    for (const Engine::Ref<NameTagSpacing>& tag : tags) {
        if (!tag || !tag->Object().ActiveInHierarchy()) continue;
        const auto* canvas = tag->Object().GetComponent<Engine::Ui::Canvas>();
        if (!canvas || !canvas->ToPixels()) continue;
        inSight.push_back(tag.Get());
        places.push_back({.Area = Engine::Ui::ScreenRectOf(tag->plate ? *tag->plate : tag->Object()),
                          .Depth = camera->WorldToScreen(tag->Object().Position()).z,
                          .Shown = tag->shown,
                          .Gap = tag->gap * pixelsPerUnit});
    }

    const std::vector<bool> shows = WhichShow(places);
    for (size_t index = 0; index < inSight.size(); ++index) {
        NameTagSpacing& tag = *inSight[index];
        tag.shown = shows[index];
        if (!tag.fade) tag.fade = tag.Object().GetComponent<Engine::Ui::CanvasGroup>();
        if (!tag.fade) tag.fade = &tag.Object().AddComponent<Engine::Ui::CanvasGroup>();
        const float step = tag.fadeSeconds > 0 ? deltaTime / tag.fadeSeconds : 1;
        const float target = tag.shown ? 1.0f : 0.0f;
        tag.fade->Alpha += std::clamp(target - tag.fade->Alpha, -step, step);
    }
}

}  // namespace Brimvale
