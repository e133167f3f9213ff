#pragma once

#include <cstdint>

#include "generators/models/cars/car_fittings.h"
#include "generators/models/toolkit/model_folder.h"

namespace Models {

struct Car {
    Shape Body;  ///< Faces painted `kTailLight` also light up under braking.
    WheelDesign Wheels;
};

/// A car's paint other than its own, written as a model of its own: "cars/<car>_<name>".
struct Coat {
    const char* Name;
    std::uint32_t Color;
};

// The own paint of a car that whole fields drive, and its other coats, which tell its drivers apart.
constexpr std::uint32_t kRazorbackRed = 0xf5312f;
constexpr Coat kRazorbackCoats[] = {
    {"cobalt", 0x3d7bff}, {"jade", 0x1fbf7a}, {"tangerine", 0xff8a1c}, {"violet", 0x9b5cff}};
constexpr std::uint32_t kPipsqueakMint = 0x4fe0b8;
constexpr Coat kPipsqueakCoats[] = {{"sky", 0x5aa9ff}, {"lemon", 0xffcf3d}, {"lilac", 0xb98aff}, {"blossom", 0xff8fb0}};

// road_cars.cpp
Car Razorback(std::uint32_t coat = kRazorbackRed);
Car Pipsqueak(std::uint32_t coat = kPipsqueakMint);
Car Haymaker();
Car Corkscrew();
Car Teatime();
// trucks.cpp
Car Mudlark();
Car Bulwark();
// race_cars.cpp
Car Nightjar();
Car Skyrocket();
Car Starfall();

/// Writes all of them under "cars/", with the parts and the origin that the race view expects.
void WriteCars(const ModelFolder& folder);

}  // namespace Models
