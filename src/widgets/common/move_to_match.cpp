/*
 * Moves its object once onto another that it finds by name, then switches itself off. The distance
 * is measured between centres on the screen and turned into the parent's units, so the two objects
 * need not share a parent.
 */
#include "widgets/common/move_to_match.h"

#include "core/util/format.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void MoveToMatch::Describe(Engine::Fields& f) {
    f("ObjectNameToMatch", ObjectNameToMatch);
    f("SearchUpwardInParentHierarchy", SearchUpwardInParentHierarchy);
    f("MatchX", MatchX);
    f("MatchY", MatchY);
    f("MatchZ", MatchZ);
    f("OffsetInLocalSpace", OffsetInLocalSpace);
    f("OffsetInWorldSpace", OffsetInWorldSpace);
    f("DelayFramesUntilMatch", DelayFramesUntilMatch);
}

void MoveToMatch::Update() {
    // With a delay of 2, two updates pass and the third makes the move.
    if (matchingDone || framesWaited++ < DelayFramesUntilMatch) return;
    // Set before the search, so a failed one is logged once rather than on each update.
    matchingDone = true;
    if (const Engine::GameObject* target = FindTarget()) {
        MoveOnto(*target);
        SetEnabled(false);
    }
}

Engine::GameObject* MoveToMatch::FindTarget() const {
    const auto fail = [this](const std::string& problem) {
        Engine::Log::Error(Format("{0} ({1})", problem, Object().Path()));
        return nullptr;
    };
    const Engine::GameObject* ancestor = &Object();
    // Level 0 searches from the object itself and 1 from its parent. Climbing past the root leaves
    // null.
    for (int level = 0; ancestor && level < SearchUpwardInParentHierarchy; ++level) ancestor = ancestor->Parent();
    if (!ancestor)
        return fail("SearchUpwardInParentHierarchy value too high, attempting to search past scene root object.");
    if (ObjectNameToMatch.empty()) return fail("ObjectNameToMatch value null or empty.");
    if (Engine::GameObject* target = ancestor->Find(ObjectNameToMatch)) return target;
    return fail(
        Format("Did not find requested a game object with the ObjectNameToMatch value \"{0}\".", ObjectNameToMatch));
}

void MoveToMatch::MoveOnto(const Engine::GameObject& target) {
    using namespace Engine;
    const Vec2 apart = Ui::ScreenRectOf(target).Center() - Ui::ScreenRectOf(Object()).Center();
    // The flags act as 1 or 0, but the offset counts on both axes: 30 and 12 apart, with MatchX
    // alone and an offset of 5 and 5, gives 35 and 5.
    const Vec2 pixels = apart * Vec2(MatchX, MatchY) + Vec2(OffsetInWorldSpace);
    const Affine2 toPixels = Object().Parent() ? Ui::ToPixelsOf(*Object().Parent()) : Ui::Canvas::UnitsToPixels();
    const float depth = (MatchZ ? target.Position().z - Object().Position().z : 0) + OffsetInWorldSpace.z;
    // Converted as a vector, since this is a distance and the parent's own position must not enter
    // into it.
    const Vec3 move(toPixels.Inverse().ApplyToVector(pixels), depth);
    Object().SetLocalPosition(Object().LocalPosition() + move + OffsetInLocalSpace);
}

}  // namespace Brimvale
