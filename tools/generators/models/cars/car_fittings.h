#pragma once

#include "generators/models/toolkit/solids.h"

/// The small parts that cars share. Places are in the car's frame; see car_body.h.
namespace Models {

inline const Paint kGlass = Glossy(0x1d3358);
inline const Paint kChrome = Glossy(0xd5dbe6);
inline const Paint kBlackTrim = 0x23222e;
inline const Paint kUnderside = 0x14131c;
inline const Paint kWhitePaint = Glossy(0xf7f5ef);
inline const Paint kHeadlight = Glow(0xfff6cf);
inline const Paint kTailLight = Glow(0xd81431);
inline const Paint kAmberLight = Glow(0xffa91f);

struct WheelDesign {
    Paint Rim = kChrome;
    Paint Ring = kChrome;  ///< Between the spokes and the tyre.
    int Spokes = 5;        ///< 0 for a closed hubcap.
    float RimRadius = 0.33f;
    float Width = 0.46f;
};

/// A right-hand wheel, centred on the origin.
Shape Wheel(const WheelDesign& design);

/// A box given by its centre.
Shape Block(Vec3 center, Vec3 size, Paint paint);
/// Flat rectangles that face backwards, forwards and to the right.
Shape RearPanel(Vec3 center, Vec2 size, Paint paint);
Shape FrontPanel(Vec3 center, Vec2 size, Paint paint);
Shape SidePanel(Vec3 center, Vec2 size, Paint paint);
/// A disc that faces to the right.
Shape Roundel(Vec3 center, float radius, Paint paint);
/// A round lamp in a housing. `facing` is 1 for forwards and -1 for backwards.
Shape RoundLamp(Vec3 lens, float radius, float facing, Paint light, Paint housing = kChrome);
/// A pipe that opens backwards.
Shape Exhaust(Vec3 mouth, float radius);
/// A door mirror on the right.
Shape Mirror(Vec3 root, Paint paint);
/// A plate in the YZ plane, from a convex outline of (z, y) points that runs clockwise seen from the right.
Shape Fin(const std::vector<Vec2>& outline, float x, float thickness, Paint paint);
/// A wing with end plates, on two struts that stand at height `foot`.
Shape RearWing(Vec3 center, Vec2 size, float foot, Paint blade, Paint plates);
/// A helmet over shoulders, for an open car.
Shape Driver(Vec3 head, Paint helmet, Paint suit);
/// A mudguard that arches over the right wheel on the axle at `z`.
Shape Mudguard(float z, Paint paint);

}  // namespace Models
