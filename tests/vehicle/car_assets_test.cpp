/*
 * Reads car configurations from JSON and checks the values derived from them, the errors for bad
 * fields and the set of cars that ships. The first two tests start from one minimal valid car and
 * replace single fields, so that a failure points to the field changed. The last test loads the
 * real cars, checks each for drivability and gathers what they cover between them.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/fields.h"
#include "engine/base/json.h"
#include "items/item.h"
#include "vehicle/tuning/car_configuration_so.h"

namespace Brimvale {
namespace {

using Item::ItemName;
using testing::AllOf;
using testing::HasSubstr;

/// A sound car, with some fields replaced.
CarConfigurationSO ReadCar(std::string_view changes = "{}") {
    auto data = Engine::Json::parse(R"({"vehicleID": "CAR_TEST", "vehicleRarity": 1,
                                        "accelerationCurve": [[0, 1], [35.7, 1], [62.2, 0.5], [110, 0]]})");
    // Replaces whole top-level fields, so a new curve takes the place of the old one and is not
    // merged with its points.
    data.update(Engine::Json::parse(changes));
    CarConfigurationSO car;
    Engine::ReadValue(Engine::DataNode::Parse(data.dump(), "test.json"), car);
    return car;
}

TEST(CarAssets, TheAccelerationCurveGivesTheGearsAndTheTopSpeed) {
    const CarConfiguration config = ReadCar().CarConfig();
    // Each curve point after the one at zero ends a gear, with fractions dropped: 35.7 becomes 35
    // and 62.2 becomes 62.
    EXPECT_THAT(config.MaxGearSpeedsMPH, testing::ElementsAre(35, 62, 110));
    // The last point, 110 mph, times 0.44704 is 49.1744 metres per second.
    EXPECT_FLOAT_EQ(config.MaxSpeedMetersPerSec, 49.1744f);
    EXPECT_FLOAT_EQ(config.BrakeCurve(1.7f), 0.175f);
}

TEST(CarAssets, ABadCarIsRefusedWithItsIdAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"accelerationCurve", "[[0, 1]]"},
        {"accelerationCurve", "[[0, 1], [0.5, 1], [100, 0]]"},
        {"brakeCurve", "[]"},
        {"downForceCurve", "[]"},
        {"vehicleRarity", "0"},
        {"mass", "0"},
        {"chassisDimensions", "[2, 0.5, 0]"},
        {"tractionChangeSmoothing", "-0.5"},
        {"utilityConfigList", R"([{"name": "Impact"}])"},
    };
    for (const auto& [field, value] : cases) {
        const std::string changes = std::string("{\"") + field + "\": " + value + "}";
        EXPECT_THAT([&] { ReadCar(changes); },
                    testing::ThrowsMessage<Engine::DataError>(AllOf(HasSubstr("CAR_TEST"), HasSubstr(field))));
    }
}

TEST(CarAssets, TheShippedCarsCoverEveryRarityDriverTypeAndItem) {
    const auto cars = CarConfigurationSO::LoadAll();
    EXPECT_EQ(cars.at(0)->ShortCode(), "CAR_RAZORBACK");

    // Sets drop duplicates, so their sizes at the end count the different values found over all
    // the cars.
    std::set<int> rarities;
    std::set<std::string> driverTypes;
    std::set<ItemName> items;
    for (const auto& car : cars) {
        SCOPED_TRACE(car->ShortCode());
        rarities.insert(car->Tuning.VehicleRarity);
        driverTypes.insert(car->Tuning.VehicleAI);
        for (const auto* list : {&car->ItemConfigList, &car->UtilityConfigList}) {
            for (const auto& item : list->ToItems()) items.insert(item->Name);
        }
        EXPECT_EQ(car->UtilityConfigList.Size(), 3);
        EXPECT_THAT(car->ItemConfigList[0]->Name(), testing::AnyOf(ItemName::Boost, ItemName::Nos))
            << "computer drivers use nothing else";
        EXPECT_LE(car->AccelerationCurve.Keys().back().Value, 0) << "it would have no top speed";

        const std::vector<int> gears = car->GetMaxGearSpeedsMPH();
        // Each gear must reach at least 65 percent of the next one's speed: below a gear that ends
        // at 100, one ending at 65 passes and one at 64 fails.
        for (std::size_t i = 1; i < gears.size(); ++i)
            EXPECT_GE(gears[i - 1], 0.65 * gears[i]) << "the gearbox would hunt";
    }
    EXPECT_EQ(rarities.size(), 5u);
    EXPECT_EQ(driverTypes.size(), 8u);
    EXPECT_EQ(items.size(), Item::kItemCount);
}

}  // namespace
}  // namespace Brimvale
