#include "generators/models/cars/cars.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "generators/models/cars/car_body.h"

namespace Models {
namespace {

/// The game's origin of a car is this high above the road when it stands still.
constexpr float kOriginHeight = 1.171f;
/// Below the origin, with the suspension fully extended.
constexpr float kWheelDroop = 0.7f;
/// Where the physical chassis has its axles.
constexpr float kChassisAxleZ = 1.08f;
/// The doors lie within this distance of the middle, and the overhangs beyond the next.
constexpr float kDoorEndZ = 0.5f;
constexpr float kOverhangStartZ = 1.8f;
constexpr float kOverhangShare = 0.65f;
constexpr float kBrakeLightLift = 0.012f;
const Paint kBrakeLight = Glow(0xffb9a0);

/// Bodies are designed in a real car's proportions, but the chassis that collides is stubbier, and a longer body would
/// sink into the car ahead. Only the doors and overhangs give way, so that the wheel arches stay round.
Vec3 FitToChassis(Vec3 point) {
    const float z = std::abs(point.z);
    const float shortening = (kAxleZ - kChassisAxleZ) * std::min(z / kDoorEndZ, 1.0f) +
                             (1 - kOverhangShare) * std::max(z - kOverhangStartZ, 0.0f);
    return {point.x, point.y - kOriginHeight, std::copysign(z - shortening, point.z)};
}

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
    const Shape body = car.Body.Deformed(FitToChassis);
    const Shape rightWheel = Wheel(car.Wheels);
    const Shape leftWheel = rightWheel.Scaled({-1, 1, 1});
    folder.Write("cars/" + name, {{"Body", body, {}, {{"BrakeLights", BrakeLights(body)}}},
                                  {"Wheel_BL", leftWheel, {-kHalfTrack, -kWheelDroop, -kChassisAxleZ}},
                                  {"Wheel_BR", rightWheel, {kHalfTrack, -kWheelDroop, -kChassisAxleZ}},
                                  {"Wheel_FR", rightWheel, {kHalfTrack, -kWheelDroop, kChassisAxleZ}},
                                  {"Wheel_FL", leftWheel, {-kHalfTrack, -kWheelDroop, kChassisAxleZ}}});
}

}  // namespace

void WriteCars(const ModelFolder& folder) {
    WriteCar(folder, "razorback", Razorback());
    for (const Coat& coat : kRazorbackCoats)
        WriteCar(folder, std::string("razorback_") + coat.Name, Razorback(coat.Color));
    WriteCar(folder, "pipsqueak", Pipsqueak());
    for (const Coat& coat : kPipsqueakCoats)
        WriteCar(folder, std::string("pipsqueak_") + coat.Name, Pipsqueak(coat.Color));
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
