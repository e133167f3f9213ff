/*
 * Hands the writer one entry per tick, either the velocity of a car in the air or its place
 * relative to the road, from which the pose can be rebuilt.
 */
#include "race/ghost/battle_recorder.h"

#include "race/battle_player.h"
#include "race/input/battle_input.h"
#include "track/road_util.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {

void BattleRecorder::Tick() {
    const BulletCarPhysics& car = *player.Car;
    // A single wheel on the ground is enough for a road tick.
    if (car.WheelsTouchingGround == 0) {
        writer.AddAirTick(car.CarBody().GetLinearVelocity(), player.Input->Current);
        return;
    }
    const RoadPiece& piece = roadPieces.at(static_cast<std::size_t>(player.RoadPieceIndex()));
    const Math::Vector3 position = car.CarPosition();
    const Math::Vector3 roadForward = RoadUtil::RoadBasisAsTransform(piece).forward();
    const Math::Quad3D& bounds = piece.Bounds;
    // The mean of the four corners; with it at 0 and the car at z -0.5, the height is 0.5.
    const float roadZ = (bounds.p0.z + bounds.p1.z + bounds.p2.z + bounds.p3.z) / 4;
    writer.AddRoadTick({.TrackDistance = car.CarDistance(),
                        .RoadX = RoadUtil::WSPositionToRoadLSX(piece, position),
                        .roadAngle = Math::Quaternion::FromToRotation(roadForward, car.CarForward()).EulerAngles().y,
                        .Input = player.Input->Current},
                       /*height=*/roadZ - position.z);  // Up is -z.
}

}  // namespace Brimvale
