/*
 * Reads a car's asset into raw fields, checks them, and builds the configuration that the car
 * drives with. Describe fills `Tuning` and the keyed curves, Validate throws at the first broken
 * rule, and CarConfig copies `Tuning` and adds what follows from the curves. CarConfig checks
 * nothing itself, so it relies on values that pass Validate.
 */
#include "vehicle/tuning/car_configuration_so.h"

#include <fmt/format.h>

#include "core/util/math_data.h"
#include "engine/assets/fields.h"

namespace Brimvale {
namespace {

// The message in Validate spells this number out, so the two have to change together.
constexpr int kMaxRarity = 5;

/// In the order of the bits of `BattleCarPhysics::ActivateUtilityBits`.
constexpr std::array kUtilitySlots = {Item::ItemName::Protect, Item::ItemName::Impact, Item::ItemName::BackFlip};

// The returned curve owns a copy of the keys, so it can outlive the asset. Inputs are held between
// 0 and the last key's time: with the default brake curve, 1.2 is read as 1 and gives 0.175.
Math::Easing::Curve GetBrimvaleCurve(const Engine::KeyedCurve& curve) {
    return [curve](float t) { return curve.Evaluate(Math::Util::Clamp(t, 0.0f, curve.LastTime())); };
}

bool HasVolume(Math::Vector3 size) {
    return size.x > 0 && size.y > 0 && size.z > 0;
}

// A null entry leaves its slot empty, and a shorter list leaves the later slots empty. Null
// followed by Impact passes, while Impact alone fails because slot 0 expects Protect.
bool AreInTheirSlots(const Item::HostItemConfigList& utilities) {
    if (utilities.Size() > std::ssize(kUtilitySlots)) return false;
    for (int slot = 0; slot < utilities.Size(); ++slot) {
        if (utilities[slot] && utilities[slot]->Name() != kUtilitySlots[slot]) return false;
    }
    return true;
}

}  // namespace

std::vector<std::shared_ptr<const CarConfigurationSO>> CarConfigurationSO::LoadAll() {
    return Engine::Assets::LoadAll<const CarConfigurationSO>("CarConfigs");
}

// The quoted keys are the names used in the asset, so renaming one cuts it off from existing data,
// while members can be renamed freely. The top speed, gear speeds and curves inside `Tuning` are
// not listed, since CarConfig overwrites them.
void CarConfigurationSO::Describe(Engine::Fields& f) {
    f.Required("vehicleID", Tuning.VehicleID);
    f("vehicleName", Tuning.VehicleName);
    f("vehicleDescription", Tuning.VehicleDescription);
    f("vehicleDifficulty", Tuning.VehicleDifficulty);
    f("vehicleRarity", Tuning.VehicleRarity);
    f("vehicleAI", Tuning.VehicleAI);
    f("unlockable", Tuning.Unlockable);

    f("modelTemplate", ModelTemplate);
    f("paintTemplates", PaintTemplates);
    f("sprite", Sprite);
    f("carAudio", CarAudio);
    f("itemConfigList", ItemConfigList);
    f("utilityConfigList", UtilityConfigList);

    f("accelerationCurve", AccelerationCurve);
    f("brakeCurve", BrakeCurve);
    f("downForceCurve", DownForceCurve);
    f("mass", Tuning.Mass);
    f("impactExtraMass", Tuning.ImpactExtraMass);
    f("tireFriction", Tuning.TireFriction);
    f("chassisDimensions", Tuning.ChassisDimensionsCS);
    f("colliderDimensions", Tuning.ColliderDimensions);
    f("aimAheadDistance", Tuning.AimAheadDistance);
    f("tractionChangeSmoothing", Tuning.TractionChangeSmoothing);

    f("skiddingCurvatureOffset", Tuning.SkiddingCurvatureOffset);
    f("skiddingSpeedOffset", Tuning.SkiddingSpeedOffset);
    f("skiddingMultiplier", Tuning.SkiddingMultiplier);
    f("driftingAffectOnSkiddingMultiplier", Tuning.DriftingAffectOnSkiddingMultiplier);
    f("driftReducesSkiddingAfterDelayMultiplier", Tuning.DriftReducesSkiddingAfterDelayMultiplier);

    f("driftForceBackwardsFactorMultiplier", Tuning.DriftForceBackwardsFactorMultiplier);
    f("boostAccumulatedDriftAfterFactorMultiplier", Tuning.BoostAccumulatedDriftAfterFactorMultiplier);
    f("afterDriftBoostDurationFactorMultiplier", Tuning.AterDriftBoostDurationFactorMultiplier);
    f("afterDriftBoostDurationMaxMultiplier", Tuning.AfterDriftBoostDurationMaxMultiplier);
    f("afterDriftBoostBonusMultiplier", Tuning.AfterDriftBoostBonusMultiplier);
    f("afterDriftMaxSpeedBonusMaxMultiplier", Tuning.AfterDriftMaxSpeedBonusMultiplier);

    f("wheelieModeBoostBonus", Tuning.WheelieModeBoostBonus);
    f("wheelieModeMaxSpeedBonusMultiplier", Tuning.WheelieModeMaxSpeedBonusMultiplier);
    f("wheelieModeSkiddingCurvatureAdditionalOffset", Tuning.WheelieModeSkiddingCurvatureAdditionalOffset);
    f("gravelDecelerateForceAmountMultiplier", Tuning.GravelDecelerateForceAmountMultiplier);
    f("stuntPointsMultiplier", Tuning.StuntPointsMultiplier);
}

void CarConfigurationSO::Validate() const {
    const auto require = [this](bool holds, std::string_view rule) {
        if (!holds) throw std::invalid_argument(fmt::format("{}: {}", ShortCode(), rule));
    };
    // Has to come first: with fewer than two keys the list of gear speeds is empty, and calling
    // front() on it in the next check would be undefined behaviour.
    require(AccelerationCurve.Keys().size() >= 2, "accelerationCurve needs at least two keys");
    // Tested after truncation, so a second key at 0.9 mph counts as 0 and fails.
    require(GetMaxGearSpeedsMPH().front() >= 1, "accelerationCurve's second key must lie at 1 mph or more");
    require(!BrakeCurve.Keys().empty(), "brakeCurve needs a key");
    require(!DownForceCurve.Keys().empty(), "downForceCurve needs a key");
    require(Tuning.VehicleRarity >= 1 && Tuning.VehicleRarity <= kMaxRarity, "vehicleRarity must be 1 to 5");
    require(Tuning.Mass > 0, "mass must be above 0");
    require(HasVolume(Tuning.ChassisDimensionsCS), "chassisDimensions must all be above 0");
    require(Tuning.TractionChangeSmoothing >= 0 && Tuning.TractionChangeSmoothing <= 1,
            "tractionChangeSmoothing must be 0 to 1");
    require(AreInTheirSlots(UtilityConfigList),
            "utilityConfigList must be Protect, Impact and BackFlip, in that order");
}

std::vector<int> CarConfigurationSO::GetMaxGearSpeedsMPH() const {
    std::vector<int> speeds;
    // The first key only starts the curve and is no gear. Keys at 0, 30.8 and 62 mph give 30 and
    // 62; a curve with one key or none gives an empty list.
    for (std::size_t i = 1; i < AccelerationCurve.Keys().size(); ++i) {
        speeds.push_back(Math::Util::TruncateToInt(AccelerationCurve.Keys()[i].Time));
    }
    return speeds;
}

CarConfiguration CarConfigurationSO::CarConfig() const {
    CarConfiguration config = Tuning;
    // Takes the last key's time unrounded, unlike the gear speeds: a curve that ends at 100.5 mph
    // has a last gear of 100 mph but a top speed of about 44.9 m/s.
    config.MaxSpeedMetersPerSec = AccelerationCurve.LastTime() * Math::Util::kMPHToMetersPerSec;
    config.MaxGearSpeedsMPH = GetMaxGearSpeedsMPH();
    config.AccelerationCurve = GetBrimvaleCurve(AccelerationCurve);
    config.BrakeCurve = GetBrimvaleCurve(BrakeCurve);
    config.DownforceCurve = GetBrimvaleCurve(DownForceCurve);
    return config;
}

}  // namespace Brimvale
