/*
 * Builds the town and city buildings, with their fronts towards +Z and the ground at y 0. Each
 * starts from walls that also reach below ground; windows are flat panels held slightly off the
 * walls, and roofs are lifted to the wall height. Towers get their windows by repeating one side
 * round Y, houses by a front and two mirrored sides. Only the night towers vary by noise, driven
 * by the seeds passed in at the end.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

constexpr std::uint32_t kGlass = 0x4f74ad;
constexpr std::uint32_t kTiles = 0xd9603b;
/// How far walls reach into the ground, for the sake of slopes.
constexpr float kCellar = 3;

// The extra depth is added and then lowered away, so the top stays at size.y: 44 high gives a
// block from -3 to 44. Callers rely on this when they place roofs.
Shape Walls(Vec3 size, Paint paint) {
    return Block(size + Vec3(0, kCellar, 0), paint).Moved({0, -kCellar, 0});
}

/// Ribbon windows on the four sides of a square tower.
Shape Storeys(float width, float from, float to, float pitch, Paint glass) {
    Shape bands;
    // The limit applies to a band's centre and is exclusive: 8 to 42 in steps of 8 gives five
    // bands, at 8, 16, 24, 32 and 40. The pitch must be above zero, or the loop would not end.
    for (int i = 0; from + pitch * static_cast<float>(i) < to; ++i)
        bands +=
            Sign({width * 0.82f, pitch * 0.5f}, {0, from + pitch * static_cast<float>(i)}, width / 2 + 0.15f, glass);
    return bands.AroundY(4);
}

/// Windows that run the height of a square tower.
Shape Bays(float width, float from, float to, int count, Paint glass) {
    // The bays share 90% of the width. For a width of 22 and three bays the pitch is 6.6, with
    // centres at -6.6, 0 and 6.6.
    const float pitch = width * 0.9f / static_cast<float>(count);
    Shape bays;
    for (int i = 0; i < count; ++i)
        bays +=
            Sign({pitch * 0.6f, to - from}, {pitch * (static_cast<float>(i) + 0.5f) - width * 0.45f, (from + to) / 2},
                 width / 2 + 0.15f, glass);
    return bays.AroundY(4);
}

Shape Office() {
    return Walls({24, 44, 24}, 0xffffff) + Storeys(24, 8, 42, 8, kGlass) +
           Block({10, 4, 10}, 0xd0d0d8).Moved({3, 44, 2});
}

Shape Skyscraper() {
    // The heights add up: the upper block starts at 62 and is 14 high, so the mast starts at 76.
    return Walls({22, 62, 22}, 0xffffff) + Bays(22, 4, 58, 3, kGlass) +
           Block({14, 14, 14}, 0xf0f0f4).Moved({0, 62, 0}) + Post(5, 0, 18, 4, 0xe0e0e8).Moved({0, 76, 0});
}

/// A dark tower with some of its floors lit and a neon crown.
Shape NightTower(float width, float height, std::uint32_t neon, unsigned seed) {
    // Starting 2 below the top with a step of 3 yields exactly one band per side, the neon crown.
    Shape tower = Walls({width, height, width}, 0x3a3a78) + Storeys(width * 1.01f, height - 2, height, 3, Glow(neon));
    for (int side = 0; side < 4; ++side) {
        for (int floor = 0; floor < 7; ++floor) {
            // The key tells the panels apart, while seed, seed + 1 and seed + 2 draw length, shift
            // and colour separately. Seeds of different towers should be at least three apart, as
            // 1 and 5 are, or they share draws.
            const Vec3 key(side, floor, 0);
            const float length = width * (0.5f + 0.3f * Noise(key, seed));
            // The shift scales with the room the panel leaves free, so as long as Noise stays
            // within -1 and 1, the panel keeps inside 86% of the width.
            const Vec2 center((width * 0.86f - length) / 2 * Noise(key, seed + 1),
                              height * (0.33f + 0.085f * static_cast<float>(floor)));
            tower += Sign({length, 2.6f}, center, width / 2 + 0.15f,
                          Glow(Noise(key, seed + 2) > -0.3f ? 0xffd98a : 0x8fd8ff))
                         .TurnedY(90.0f * static_cast<float>(side));
        }
    }
    return tower + Post(0.9f, 0, 22, 3, Glow(neon)).Moved({0, height, 0});
}

/// Slabs stacked askew, with light between them.
Shape TwistedTower(std::uint32_t neon) {
    Shape tower = Walls({20, 40, 20}, 0x34346e) + Post(12, 12, 84, 4, Glow(neon)).Moved({0, 36, 0});
    // Slabs 11 high repeat every 14, leaving gaps of 3 through which the glowing core shows. Each
    // shrinks by 1, turns 15 degrees further about its own axis, and only then moves aside.
    for (int i = 0; i < 6; ++i) {
        const auto level = static_cast<float>(i);
        tower += Box({26 - level, 11, 26 - level}, 0x44448a)
                     .TurnedY(15 * level)
                     .Moved({2.5f * std::sin(level * 1.4f), 43 + 14 * level, 0});
    }
    return tower;
}

/// Rows of windows on the front and on both sides.
Shape Windows(Vec3 size, int columns, int rows) {
    const auto facade = [&](float width, float distance) {
        Shape panes;
        for (int i = 0; i < columns * rows; ++i) {
            // Turns the running index into the centre of a grid cell, from 0 to 1. With two
            // columns on a width of 12, the panes sit at x -3 and 3.
            const Vec2 place = (Vec2(i % columns, i / columns) + 0.5f) / Vec2(columns, rows);
            panes += Sign({width / static_cast<float>(columns) * 0.45f, 2.8f},
                          {(place.x - 0.5f) * width, 1 + place.y * (size.y - 1)}, distance + 0.1f, kGlass);
        }
        return panes;
    };
    // The sides swap width and depth, and one is mirrored to make the other. The back gets no
    // windows.
    return facade(size.x, size.z / 2) + facade(size.z, size.x / 2).TurnedY(90).BothSides();
}

Shape TownHouse() {
    const Vec3 size(12, 14, 12);
    return Walls(size, 0xffffff) + Windows(size, 2, 2) +
           Roof({13, 13.5f}, 6, 0x6b6488, 0xffffff).TurnedY(90).Moved({0, size.y, 0});
}

Shape Apartments() {
    const Vec3 size(14, 21, 14);
    return Walls(size, 0xffffff) + Windows(size, 2, 3) + Box({15.4f, 1.2f, 15.4f}, 0xffffff).Moved({0, size.y, 0});
}

Shape Villa() {
    const Vec3 size(18, 12, 13);
    return Walls(size, 0xffffff) + Windows(size, 3, 2) +
           TaperedBox({20, 15}, {8, 0}, 4.5f, kTiles).Moved({0, size.y, 0});
}

Shape BellTower() {
    return Walls({9, 30, 9}, 0xffffff) + Bays(9, 22, 28, 2, 0x4a4466) +
           TaperedBox({11, 11}, {0, 0}, 8, kTiles).Moved({0, 30, 0});
}

Shape Casino() {
    const Paint copper = 0x3fb8a5;
    const Shape dome = Lathe({{6, 0, copper}, {5, 4.5f, copper.Shaded(1.1f)}, {1, 8, 0xffd23a}, {0, 13}}, 6);
    const Shape turret =
        (Walls({10, 24, 10}, 0xfff0d0) + Bays(10, 8, 21, 2, kGlass) + dome.Moved({0, 24, 0})).Moved({19, 0, -4});
    // The dome is enlarged before it is lifted; the other order would scale the height of 18 as
    // well.
    return Walls({32, 18, 16}, 0xffe6b8) + Windows({30, 17, 16}, 5, 2) + dome.Scaled(1.6f).Moved({0, 18, 0}) +
           turret.BothSides();
}

}  // namespace

void WriteBuildings(const ModelFolder& folder) {
    folder.Write("scenery/office", Office());
    folder.Write("scenery/skyscraper", Skyscraper());
    folder.Write("scenery/night_tower_pink", NightTower(26, 110, 0xff4fd0, 1));
    folder.Write("scenery/night_tower_cyan", NightTower(32, 84, 0x3df2ff, 5));
    folder.Write("scenery/twisted_tower", TwistedTower(0xffb52e));
    folder.Write("scenery/town_house", TownHouse());
    folder.Write("scenery/apartments", Apartments());
    folder.Write("scenery/villa", Villa());
    folder.Write("scenery/bell_tower", BellTower());
    folder.Write("scenery/casino", Casino());
}

}  // namespace Models
