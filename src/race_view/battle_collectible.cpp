/*
 * Gives a token its position in race coordinates and keeps its collected state, which Collect sets
 * and Reset takes back.
 */
#include "race_view/battle_collectible.h"

#include "core/util/host_math.h"
#include "engine/scene/game_object.h"
#include "track/view_frame.h"

namespace Brimvale {

void BattleCollectible::Describe(Engine::Fields& fields) {
    fields("CollectibleType", CollectibleType);
    fields("value", value);
    fields("triggerSphereRadius", triggerSphereRadius);
    fields("deactivateOnCollect", deactivateOnCollect);
    fields("onCollected", onCollected);
}

Math::Vector3 BattleCollectible::Position() const {
    return ViewToRace(Math::ToBrimvale(Object().Position()));
}

void BattleCollectible::Collect() {
    // Set before the event, so its handlers already see the token as collected; the object is
    // still active while they run.
    hasBeenCollected = true;
    onCollected();
    if (deactivateOnCollect) Object().SetActive(false);
}

void BattleCollectible::Reset() {
    if (deactivateOnCollect) Object().SetActive(true);
    hasBeenCollected = false;
}

}  // namespace Brimvale
