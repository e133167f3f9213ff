#include "generators/models/cars/cars.h"

#include "generators/models/cars/car_body.h"

namespace Models {
namespace {

/// The game's origin of a car is this high above the road when it stands still.
constexpr float kOriginHeight = 1.171f;
/// Below the origin, with the suspension fully extended.
constexpr float kWheelDroop = 0.7f;
constexpr float kBrakeLightLift = 0.012f;
const Paint kBrakeLight = Glow(0xffb9a0);

/// Bright copies of the tail lights, just in front of them.
Shape BrakeLights(const Shape& body) {
    Shape lights;
    for (const Face& face : body.Faces()) {
        if (face.Coat != kTailLight) continue;
        lights += Shape()
                      .AddPolygon({face.Corners.begin(), face.Corners.end()}, kBrakeLight)
                      .Moved(face.Normal() * kBrakeLightLift);
    }
    return lights;
}

void WriteCar(const ModelFolder& folder, const std::string& name, const Car& car) {
    const Shape body = car.Body.Moved({0, -kOriginHeight, 0});
    const Shape rightWheel = Wheel(car.Wheels);
    const Shape leftWheel = rightWheel.Scaled({-1, 1, 1});
    folder.Write("cars/" + name, {{"Body", body, {}, {{"BrakeLights", BrakeLights(body)}}},
                                  {"Wheel_BL", leftWheel, {-kHalfTrack, -kWheelDroop, -kAxleZ}},
                                  {"Wheel_BR", rightWheel, {kHalfTrack, -kWheelDroop, -kAxleZ}},
                                  {"Wheel_FR", rightWheel, {kHalfTrack, -kWheelDroop, kAxleZ}},
                                  {"Wheel_FL", leftWheel, {-kHalfTrack, -kWheelDroop, kAxleZ}}});
}

}  // namespace

void WriteCars(const ModelFolder& folder) {
    WriteCar(folder, "razorback", Razorback());
    WriteCar(folder, "pipsqueak", Pipsqueak());
    WriteCar(folder, "mudlark", Mudlark());
    WriteCar(folder, "haymaker", Haymaker());
    WriteCar(folder, "teatime", Teatime());
    WriteCar(folder, "bulwark", Bulwark());
    WriteCar(folder, "corkscrew", Corkscrew());
    WriteCar(folder, "nightjar", Nightjar());
    WriteCar(folder, "skyrocket", Skyrocket());
    WriteCar(folder, "starfall", Starfall());
}

}  // namespace Models
