#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/keyed_curve.h"
#include "items/assets/host_item_config_list.h"
#include "race_view/audio/car_audio.h"
#include "vehicle/tuning/car_configuration.h"

namespace Brimvale {

/// The asset of one car: how it drives, what it carries, and what it looks and sounds like.
///
/// Model, picture and sounds are only named here, so that a car can race without them being loaded.
class CarConfigurationSO {
public:
    /// Every car of the game, in the order of their file names. The first is the one that players start with.
    static std::vector<std::shared_ptr<const CarConfigurationSO>> LoadAll();

    void Describe(Engine::Fields& f);
    /// Throws `std::invalid_argument`, naming the car and the field, for values that a race cannot run with.
    void Validate() const;

    const std::string& ShortCode() const { return Tuning.VehicleID; }
    /// `Tuning`, completed with the curves and the speeds that follow from them.
    CarConfiguration CarConfig() const;
    /// The times of the acceleration curve's keys after the first, in whole mph.
    std::vector<int> GetMaxGearSpeedsMPH() const;

    CarConfiguration Tuning;  ///< The texts and plain numbers.
    /// There is no air drag, so a car only has a top speed if this ends at or below 0.
    Engine::KeyedCurve AccelerationCurve;
    Engine::KeyedCurve BrakeCurve{{{0, 0.1f}, {1, 0.175f}}, Engine::KeyedCurve::Shape::Linear};
    Engine::KeyedCurve DownForceCurve{{{0, 0}, {1, 10}}, Engine::KeyedCurve::Shape::Linear};

    Item::HostItemConfigList ItemConfigList;     ///< The gadgets. Car levels unlock the first two.
    Item::HostItemConfigList UtilityConfigList;  ///< Protect, Impact and BackFlip, in that order.

    std::string ModelTemplate;  ///< The asset name of its prefab.
    std::string Sprite;         ///< The asset name of its picture.
    /// Prefabs of the same body in other paint, worn by the second, third... racer of a race in this car.
    std::vector<std::string> PaintTemplates;
    Audio::CarAudio CarAudio;
};

}  // namespace Brimvale
