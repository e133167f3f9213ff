/*
 * Shows one car in the collection and keeps what it was given, so that a later click can open the
 * inspector on the same car.
 */
#include "widgets/cars/collection_car_info.h"

#include "race_view/audio/audio_event_system.h"
#include "widgets/cars/vehicle_looksie_dialog.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void CollectionCarInfo::Describe(Engine::Fields& f) {
    CarLevelPortrait::Describe(f);
    f("Alpha", Alpha);
    f.Operation("OnInspectClicked", this, &CollectionCarInfo::OnInspectClicked);
}

void CollectionCarInfo::ApplyCarInfo(std::shared_ptr<const GlobalGameConstants> gameConstants,
                                     CarLevelUpManager& manager, const CarInfoEntry& entry) {
    constexpr float kNotOwnedAlpha = 0.25f;
    // The constants are co-owned until the next call, but the manager is only pointed to and must
    // outlive the card.
    constants = std::move(gameConstants);
    levelUpManager = &manager;
    carInfoEntry = entry;
    ShowCarAndLevel(entry);
    if (Alpha) Alpha->Alpha = entry.Level == 0 ? kNotOwnedAlpha : 1;
}

void CollectionCarInfo::OnInspectClicked() {
    // Null constants mean that ApplyCarInfo has not run. The manager is set in the same call, so
    // this one test covers both.
    Engine::GameObject* inspector = constants ? Engine::Scene::Current().FindRoot("VehicleInspectorScreen") : nullptr;
    if (!inspector) return;
    inspector->SetActive(true);
    Engine::Ref(inspector->GetComponent<VehicleLooksieDialog>())
        ->ApplyCarInfo(*constants, *levelUpManager, carInfoEntry);
    AudioEventSystem::Instance()->PlayNormalButtonSound();
}

}  // namespace Brimvale
