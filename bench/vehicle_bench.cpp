#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "support/driving_rig.h"
#include "support/road_builder.h"
#include "track/road_util.h"

namespace {

/// One tick of one drifting car, the physics step included. The argument stretches the circuit's straights.
void CarTick(benchmark::State& state) {
    Testing::DrivingRig rig(Testing::SixCornerCircuit(70, static_cast<float>(state.range(0))));
    auto& driver = rig.AddCar();
    // The first lap fills the road's curvature caches.
    rig.RunUntil(
        [&] {
            driver.ChooseToDrift();
            return driver.Car.LapsCompleted() == 1;
        },
        300);

    const Bench::AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) {
        driver.ChooseToDrift();
        rig.Tick();
    }
    const auto count = static_cast<double>(allocations.Count());
    state.SetLabel("target: 5 us on any lap, no allocation");
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
    state.counters["lap_metres"] = Brimvale::RoadUtil::TotalDistance(rig.Road);
}
BENCHMARK(CarTick)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
