#pragma once

#include "track/track_type.h"

namespace Brimvale {

class BulletCarPhysics;
class ICollisionObject;

/// Everything a car needs from the race it runs in.
class ICarHost {
public:
    virtual ~ICarHost() = default;

    virtual TrackType CurrentTrackType() const = 0;
    /// Whether the track is hard enough that cars get help with skidding on the outside of a bend.
    virtual bool AIShouldRemainOnTrackBetter() const = 0;
    /// Asks the race to freeze the distance counters; a reset on a distance track ends the run.
    virtual void DisableCounters() = 0;
    /// The car whose chassis this is, or null.
    virtual BulletCarPhysics* FindCar(const ICollisionObject& chassis) = 0;
    /// Reports that the racer with this index has rammed another car.
    virtual void RamVehicle(int playerIndex) = 0;
};

}  // namespace Brimvale
