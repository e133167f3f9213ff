/*
 * Writes the car, effect and scenery models into the folder given as the single argument. Exits
 * with 2 on wrong usage and 1 on an exception, whose message goes to stderr.
 */
#include <fmt/core.h>

#include <exception>

#include "generators/models/cars/cars.h"
#include "generators/models/effects.h"
#include "generators/models/scenery/scenery.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: generate-models FOLDER\n");
        return 2;
    }
    try {
        const Models::ModelFolder folder(argv[1]);
        Models::WriteCars(folder);
        Models::WriteEffects(folder);
        Models::WriteScenery(folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
