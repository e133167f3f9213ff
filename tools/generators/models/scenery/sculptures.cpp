/*
 * Builds abstract sculptures and a few other large ornaments from plain solids and writes them
 * out. Several are designed with their foot at y = 0 and then lifted onto a shared marble plinth;
 * the others stand on the ground by themselves. Solids are centred before they are turned, because
 * a turn pivots on the origin, and are moved to their place last.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

constexpr std::uint32_t kRed = 0xf5423a;
constexpr std::uint32_t kYellow = 0xffcf26;
constexpr std::uint32_t kBlue = 0x2b6df0;
constexpr std::uint32_t kTeal = 0x1fc9b0;
constexpr std::uint32_t kBlack = 0x26223f;
constexpr std::uint32_t kMarble = 0xfbf8f2;
constexpr float kPlinthHeight = 3;

// The block is two units taller than the plinth and sunk by two, so its top meets the foot of the
// work at y = 3.
Shape OnPlinth(const Shape& work) {
    return Block({9, kPlinthHeight + 2, 9}, kMarble).Moved({0, -2, 0}) + work.Moved({0, kPlinthHeight, 0});
}

// A box stands on y = 0, so half its size is taken off to make turns pivot on its centre.
Shape Cube(float size, Paint paint) {
    return Box(Vec3(size), paint).Moved({0, -size / 2, 0});
}

Shape TumblingCubes() {
    // On its edge, this cube has half a diagonal of 4.95 below its centre, so 4.9 rests it on the
    // plinth.
    return OnPlinth(Cube(7, kRed).TurnedZ(45).Moved({0, 4.9f, 0}) +
                    Cube(6, kYellow).TurnedZ(15).TurnedY(30).Moved({1, 12.4f, 0}) +
                    Cube(4.6f, kBlue).TurnedZ(40).TurnedX(30).Moved({-1, 18.6f, 0}));
}

Shape Balance() {
    // The beam rises towards +X, and what lies on it follows the slope. At x = 9.5 its upper side
    // is at about 10 + 2 + 0.8 = 12.8, which puts the centre of the cube near 14.6.
    return OnPlinth(Post(4, 0, 10, 4, kBlack) + Box({24, 0.8f, 2}, kYellow).TurnedZ(12).Moved({0, 10, 0}) +
                    Ball(4, 1, kRed).Moved({-9, 12.8f, 0}) + Cube(3.4f, kTeal).TurnedZ(12).Moved({9.5f, 14.6f, 0}));
}

Shape RingAndBall() {
    return OnPlinth((Arc(7, 2.8f, {0, 360}, 12, {kTeal}) + Ball(3.4f, 0, kYellow)).Moved({0, 9.6f, 0}));
}

Shape EndlessColumn() {
    std::vector<LathePoint> outline;
    // Even points are narrow and odd ones wide, so two bands make a bead. The colour changes at
    // every other point, which gives each bead one colour from waist to waist.
    for (int i = 0; i <= 8; ++i)
        outline.push_back({i % 2 == 0 ? 1.2f : 3.6f, 3.6f * static_cast<float>(i), i % 4 < 2 ? kBlue : kMarble});
    return OnPlinth(Lathe(outline, 4));
}

Shape Pencil() {
    return Lathe({{0, -2, kBlack}, {0.9f, 1.5f, 0xf5d2a0}, {2.3f, 7, 0xffffff}, {2.3f, 30, 0xc8c8c8}, {0, 30}}, 6)
        .TurnedZ(10);
}

Shape Canvas() {
    const auto field = [](Vec2 corner, Vec2 opposite, std::uint32_t color) {
        return Sign(opposite - corner, (corner + opposite) / 2.0f, 0.5f, Glow(color));
    };
    const Shape picture = field({-9, -7}, {9, 7}, 0xfff0d0) +
                          Post(4.4f, 0, 0.1f, 10, Glow(kRed)).TurnedX(-90).Moved({3.4f, 1.8f, -0.6f}) +
                          Shape()
                              .AddPolygon({{-9, -7, -0.8f}, {-3, 4, -0.8f}, {4, -7, -0.8f}}, Glow(kBlue))
                              .AddPolygon({{0, -7, -0.9f}, {5, -1, -0.9f}, {9, -7, -0.9f}}, Glow(kTeal));
    const Shape legs = Limb({7, -2, -1}, {1.5f, 25, 1.5f}, 0.5f, 0.4f, 3, 0xb98a56).BothSides();
    return legs + (Box({20, 16, 0.8f}, kYellow).Moved({0, -8, 0}) + picture).TurnedX(6).Moved({0, 14, -0.8f});
}

/// A square frame for the road to run through. Turned a little further each time, a row of them makes a twist.
Shape Frame(float degrees) {
    // Four segments from 45 degrees put the corners on the diagonals. The opening reaches 30 * cos
    // 45 = 21.2 m to either side, clear of the road's 18 m.
    return Arc(30, 2.6f, {45, 405}, 4, {0xffffff}).TurnedZ(degrees).Moved({0, 1, 0});
}

Shape Topiary() {
    return Post(0.4f, 0.4f, 8, 3, 0x7a5238).Moved({0, -1, 0}) + Ball(3.2f, 0, 0x3fa84e).Moved({0, 5, 0}) +
           Post(2.2f, 0, 5.5f, 5, 0x58c25a).Moved({0, 8.2f, 0});
}

}  // namespace

void WriteSculptures(const ModelFolder& folder) {
    folder.Write("scenery/tumbling_cubes", TumblingCubes());
    folder.Write("scenery/balance", Balance());
    folder.Write("scenery/ring_and_ball", RingAndBall());
    folder.Write("scenery/endless_column", EndlessColumn());
    folder.Write("scenery/pencil", Pencil());
    folder.Write("scenery/canvas", Canvas());
    folder.Write("scenery/topiary", Topiary());
    folder.Write("scenery/pyramid", Post(26, 0, 36, 4, 0xffffff).Moved({0, -3, 0}));
    folder.Write("scenery/frame", Frame(0));
    folder.Write("scenery/frame_tilted", Frame(22));
    folder.Write("scenery/frame_diamond", Frame(45));
}

}  // namespace Models
