/*
 * Builds the dinosaurs and the bones and eggs that go with them. An animal is a list of joints
 * along its side view, nose towards -Z, which becomes a six-sided skin; legs and other paired
 * parts are modelled at positive X and mirrored. Legs and eggs start below y 0, so that they still
 * meet the ground where it dips.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

// The lists fill this by position, so the order of the fields matters. A radius of 0 closes the
// body to a point at the nose or tail.
struct Joint {
    float Z;
    float Y;
    float Radius;
};

/// A body from the nose, towards -Z, to the tip of the tail.
Shape Spine(const std::vector<Joint>& joints, Paint back, Paint belly) {
    constexpr int kSides = 6;
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // The direction at a joint runs from its predecessor to its successor; the first and last
        // stand in for their own missing neighbour. The two must not coincide, so at least two
        // joints are needed: normalizing a zero vector gives no usable direction.
        const Joint& before = joints[i == 0 ? 0 : i - 1];
        const Joint& after = joints[std::min(i + 1, joints.size() - 1)];
        const Vec3 along = glm::normalize(Vec3(0, after.Y - before.Y, after.Z - before.Z));
        // For a body running along +Z this is (0, -1, 0). Joints listed from tail to nose would
        // flip it and put the belly on top.
        const Vec3 down = glm::cross(Vec3(1, 0, 0), along);
        Ring& ring = rings.emplace_back();
        // The circle's Z is laid along that vector, which tilts the ring square to the spine
        // instead of keeping it level.
        for (const Vec3 corner : Circle(joints[i].Radius, 0, kSides))
            ring.push_back(Vec3(corner.x, joints[i].Y, joints[i].Z) + down * corner.z);
    }
    // Sides 0 and 5 meet at the ring's first corner, so the belly is one strip two sides wide.
    return Skin(rings, [&](std::size_t, std::size_t side) { return side == 0 || side == kSides - 1 ? belly : back; })
        .Mottled(0.06f, 1);
}

Shape Legs(float x, float z, float height, float radius, Paint paint) {
    // Two units are added and sunk again, so height remains the Y of the leg's top. That top
    // should lie inside the body to hide the joint.
    return Post(radius * 0.8f, radius, height + 2, 5, paint).Moved({x, -2, z}).BothSides();
}

Shape Longneck() {
    const Paint hide = 0x6f86d8;
    return Spine({{-25, 36.5f, 0},
                  {-24, 37, 1.4f},
                  {-19.5f, 38, 2.1f},
                  {-16.5f, 33, 1.7f},
                  {-13, 22, 2.8f},
                  {-7, 15.5f, 6},
                  {4, 14.5f, 6.6f},
                  {13, 13, 3.4f},
                  {23, 9, 1.5f},
                  {35, 11, 0}},
                 hide, 0xcfd8f5) +
           Legs(3.8f, -6, 13, 2.2f, hide) + Legs(4, 6, 13, 2.5f, hide);
}

Shape Plateback() {
    const Paint hide = 0xe8a23a;
    Shape beast = Spine({{-15, 3.6f, 0},
                         {-14, 4, 1.2f},
                         {-10.5f, 4.8f, 1.6f},
                         {-5, 7, 3.8f},
                         {2, 8, 4.6f},
                         {8, 7.4f, 2.6f},
                         {19, 7, 0}},
                        hide, 0xfbe3b0) +
                  Legs(2.4f, -4.5f, 6, 1.2f, hide) + Legs(2.8f, 3, 7, 1.6f, hide);
    // Here Joint's third value is the size of a plate. Naming the type on the first entry is
    // enough for the whole list.
    for (const auto [z, y, size] :
         {Joint{-8, 7.4f, 2}, {-4, 10, 3}, {0.5f, 11.6f, 3.6f}, {5, 10.6f, 3}, {9.5f, 9, 2.2f}}) {
        // A flat diamond from y - 1 to y + 1.5 * size: the middle plate spans 10.6 to 17, its
        // lower tip sunk in the back. Having no thickness, it must be drawn from both sides.
        beast += Shape()
                     .AddPolygon({{0, y - 1, z},
                                  {0, y + size * 0.5f, z - size * 0.65f},
                                  {0, y + size * 1.5f, z},
                                  {0, y + size * 0.5f, z + size * 0.65f}},
                                 0xe8483a)
                     .TwoSided();
    }
    return beast;
}

Shape Hunter() {
    const Paint hide = 0xd9503a;
    const Shape jaw = Limb({0, 18, -8.5f}, {0, 15, -16}, 1.9f, 0.9f, 4, 0xf5d2a0);
    // Thigh and shin overlap by half a unit at the knee, and the shin ends 1 below the ground. The
    // jaw stays out of this shape because it lies on the centre line.
    const Shape side = Limb({2.6f, 12, 2}, {3.4f, 5.5f, -0.5f}, 3, 1.4f, 5, hide) +
                       Limb({3.4f, 6, -0.5f}, {3.4f, -1, 1.5f}, 1.4f, 1.3f, 4, hide) +
                       Limb({2.4f, 14, -5}, {2.8f, 12, -8.5f}, 0.8f, 0.4f, 3, hide) +
                       Lump(Vec3(0.5f), Glow(0xffee55), 1).Moved({2.1f, 21.6f, -11.5f});
    return Spine({{-18, 20.4f, 0},
                  {-17.4f, 20.5f, 1.8f},
                  {-10.5f, 20.4f, 2.9f},
                  {-7, 17.5f, 2.5f},
                  {-2.5f, 13.6f, 4.3f},
                  {4, 11.6f, 3.6f},
                  {12, 10, 1.7f},
                  {22, 11.5f, 0}},
                 hide, 0xf5d2a0) +
           jaw + side.BothSides();
}

/// A pair of ribs that the road runs through.
Shape Ribs() {
    const Paint bone = 0xf6ecd2;
    return Arc(21, 2, {-110, 110}, 8, {bone, bone.Shaded(0.94f)}).Moved({0, 1, 0}) +
           Lump({2.4f, 2.4f, 4.4f}, bone, 1).Moved({0, 23, 0});
}

Shape Eggs() {
    const Shape egg = Lathe({{1.4f, -0.5f, 0xfff3da}, {2.3f, 2, 0xfff3da}, {1.6f, 4.6f, 0xbfe6d0}, {0, 6}}, 5);
    // Tilting before moving makes each egg lean away from the middle of the nest.
    return egg.TurnedX(14).Moved({0, 0, 2}).AroundY(3);
}

}  // namespace

void WriteDinosaurs(const ModelFolder& folder) {
    folder.Write("scenery/longneck", Longneck());
    folder.Write("scenery/plateback", Plateback());
    folder.Write("scenery/hunter", Hunter());
    folder.Write("scenery/ribs", Ribs());
    folder.Write("scenery/eggs", Eggs());
}

}  // namespace Models
