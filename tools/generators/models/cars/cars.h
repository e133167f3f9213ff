#pragma once

#include "generators/models/cars/car_fittings.h"
#include "generators/models/toolkit/model_folder.h"

namespace Models {

struct Car {
    Shape Body;  ///< Faces painted `kTailLight` also light up under braking.
    WheelDesign Wheels;
};

// road_cars.cpp
Car Razorback();
Car Pipsqueak();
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
