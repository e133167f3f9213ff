/*
 * Compares the object's screen rectangle with that of the frame before and adds up real time while
 * it rests in full view. Once the sum reaches the limit the control is made interactable, and
 * measuring stops until the object is next enabled.
 */
#include "widgets/common/ready_when_settled.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"

namespace Brimvale {
namespace {

bool IsInFullView(const Engine::Rect& place) {
    using Engine::Ui::Canvas;
    const Engine::Rect screen = Canvas::UnitsToPixels().Apply(Engine::Rect{{0, 0}, Canvas::ScreenSizeInUnits()});
    // The overlap equals the rectangle only when no edge of the screen cuts it.
    return !place.IsEmpty() && place.Intersection(screen) == place;
}

bool HasMoved(const Engine::Rect& from, const Engine::Rect& to, float tolerance) {
    // Both corners are compared, so growing or shrinking in place counts as movement too.
    return glm::any(glm::greaterThan(glm::abs(to.Min - from.Min), Engine::Vec2(tolerance))) ||
           glm::any(glm::greaterThan(glm::abs(to.Max - from.Max), Engine::Vec2(tolerance)));
}

}  // namespace

void ReadyWhenSettled::Describe(Engine::Fields& f) {
    f("settledSeconds", settledSeconds);
    f("tolerance", tolerance);
}

void ReadyWhenSettled::OnEnable() {
    // With no last place, the first frame after enabling cannot count as at rest.
    lastPlace.reset();
    settledFor = 0;
    SetReady(false);
}

void ReadyWhenSettled::Update() {
    if (ready) return;
    const Engine::Rect place = Engine::Ui::ScreenRectOf(Object());
    const bool atRest = lastPlace && !HasMoved(*lastPlace, place, tolerance) && IsInFullView(place);
    // The rest must be unbroken: after 1.6 seconds, one frame of movement starts the count from 0
    // again.
    settledFor = atRest ? settledFor + Engine::Time::UnscaledDeltaTime() : 0;
    lastPlace = place;
    if (settledFor >= settledSeconds) SetReady(true);
}

void ReadyWhenSettled::SetReady(bool value) {
    ready = value;
    if (auto* control = Object().GetComponent<Engine::Ui::Control>()) control->Interactable = value;
    if (auto* animator = Object().GetComponent<Engine::Animator>()) animator->SetBool("IsReady", value);
}

}  // namespace Brimvale
