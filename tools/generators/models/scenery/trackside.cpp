/*
 * Builds what belongs to the road itself: markings, arches, signs, lights, the crowd, tunnels and
 * supports. Flat lettering, chequers and arrowheads are drawn in the XY plane facing the front,
 * then scaled, turned and moved onto boards or laid on the road. Whatever lies on a surface is
 * lifted slightly off it, and stacked layers get growing distances so that they don't flicker.
 * Arches keep clear of a road that reaches 18 m to either side of the origin. Symmetrical parts
 * are mirrored, but lettering is repeated by a half turn, which keeps it readable.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

constexpr std::uint32_t kInk = 0x201a45;
constexpr std::uint32_t kWhite = 0xfaf8f2;
constexpr std::uint32_t kAmber = 0xffb52e;
constexpr std::uint32_t kSteel = 0x9aa2b8;
constexpr std::uint32_t kConcrete = 0xd9d2c8;
/// Half the span of whatever arches over the road, which is made for a road 36 m wide.
constexpr float kSpan = 19.6f;

/// A slanted bar in the XY plane, from `bottom` to `top`, seen from the front.
Shape Stroke(Vec2 bottom, Vec2 top, float width, Paint paint) {
    // The width is measured level, not across the slant, so strokes end flush with the line above
    // and below.
    const Vec2 across(width, 0);
    return Shape().AddPolygon({{bottom, 0}, {top, 0}, {top + across, 0}, {bottom + across, 0}}, paint);
}

/// The game's name in italics, one unit high and centred.
Shape Logo(Paint paint) {
    constexpr float kStem = 0.26f;
    const Shape stem = Stroke({0, 0}, {0, 1}, kStem, paint);
    // A bar begins at the right edge of the stem and is 0.22 high. At 0, 0.39 and 0.78 the three
    // bars fill the height of 1 with equal gaps of 0.17.
    const auto bar = [&](float y) { return Stroke({kStem, y}, {kStem, y + 0.22f}, 0.42f, paint); };
    const Shape e = stem + bar(0) + bar(0.39f) + bar(0.78f);
    const Shape letters[] = {Stroke({0.3f, 0}, {0, 1}, kStem, paint) + Stroke({0.3f, 0}, {0.6f, 1}, kStem, paint),
                             e.Moved({0.1f, 0, 0}),
                             Stroke({0, 0}, {0.56f, 1}, kStem, paint) + Stroke({0.56f, 0}, {0, 1}, kStem, paint),
                             e.Moved({0.06f, 0, 0}), stem + bar(0)};
    Shape word;
    // Letters are 0.9 apart and the last one is 0.68 wide, so the word runs from -2.15 to about
    // 2.13. Each is lowered by half its height to centre it.
    for (std::size_t i = 0; i < std::size(letters); ++i)
        word += letters[i].Moved({0.9f * static_cast<float>(i) - 2.15f, -0.5f, 0});
    // The slant comes after the centring: the top moves right by 0.1 and the bottom left by 0.1,
    // and the middle stays put.
    return word.Deformed([](Vec3 point) { return point + Vec3(point.y * 0.2f, 0, 0); });
}

/// The light squares of a chequerboard in the XY plane, centred.
Shape Chequers(int columns, int rows, float size, Paint paint) {
    Shape squares;
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one column later, which makes the pattern. The dark squares are gaps that
        // show what lies behind.
        for (int column = row % 2; column < columns; column += 2) {
            // Adding 0.5 gives the middle of a cell. With 6 by 3 squares of 1.5, the first centre
            // is (-2.5, -1) * 1.5 = (-3.75, -1.5).
            squares += Sign(Vec2(size), (Vec2(column, row) + 0.5f - Vec2(columns, rows) / 2.0f) * size, 0, paint);
        }
    }
    return squares;
}

/// An arrowhead one unit wide and high in the XY plane, pointing up.
Shape Chevron(Paint paint) {
    // Draws the half at x >= 0 and mirrors it. The two halves meet along x = 0, from the tip at
    // 0.5 down to the notch at 0.05.
    return Shape().AddPolygon({{0, 0.5f, 0}, {0.5f, -0.05f, 0}, {0.5f, -0.5f, 0}, {0, 0.05f, 0}}, paint).BothSides();
}

Shape Gantry() {
    // A leg is 2.6 wide at the foot and centred on 20, so its inner side stays at 18.7, outside
    // the road.
    const Shape leg = (TaperedBox({2.6f, 2.6f}, {1.8f, 1.8f}, 18, kInk).Moved({0, -2, 0}) +
                       Block({2.9f, 1.6f, 2.9f}, kAmber).Moved({0, 1, 0}))
                          .Moved({kSpan + 0.4f, 0, 0});
    const Shape beam = Box({2 * kSpan, 4.8f, 1.4f}, kInk).Moved({0, 10.6f, 0}) +
                       Box({2 * kSpan, 0.4f, 1.7f}, Glow(kAmber)).Moved({0, 10.2f, 0});
    const Shape face =
        (Logo(Glow(kAmber)).Scaled(3.3f) + Chequers(6, 3, 1.5f, Glow(kWhite)).Moved({14.2f, 0, 0}).BothSides())
            .Moved({0, 13, -0.8f});
    // The beam is 0.7 deep on either side, so a face at 0.8 stands just in front of it, and again
    // behind it after the half turn.
    return leg.BothSides() + beam + FrontAndBack(face);
}

Shape StartLine() {
    // 12 by 3 squares of 2 cover exactly the 24 by 6 of the dark patch, 0.03 above it.
    return Patch({-12, -3}, {12, 3}, kInk).Moved({0, 0.03f, 0}) +
           Chequers(12, 3, 2, Glow(kWhite)).TurnedX(90).Moved({0, 0.06f, 0});
}

/// Covers the 12 m of road after its origin.
Shape Pad(std::uint32_t base, std::uint32_t arrow) {
    Shape pad = Patch({-10.5f, 0}, {10.5f, 12}, Glow(base)).Moved({0, 0.04f, 0});
    for (const float x : {-6.8f, 0.0f, 6.8f}) {
        for (const float z : {3.0f, 9.0f})
            pad += Chevron(Glow(arrow)).Scaled({5.8f, 5.6f, 1}).TurnedX(90).Moved({x, 0.09f, z});
    }
    return pad;
}

/// An arch that announces a pad or a ramp from afar.
Shape ArrowArch(std::uint32_t color) {
    // The legs lean in by 2 and end at height 11, the middle of the crossbar, which hides their
    // open tops.
    Shape arch = Limb({kSpan, -2, 0}, {kSpan - 2, 11, 0}, 0.9f, 0.6f, 4, kInk).BothSides() +
                 Box({2 * kSpan - 3, 3, 0.8f}, kInk).Moved({0, 9.5f, 0});
    for (int i = -3; i <= 3; ++i)
        arch += Chevron(Glow(color)).Scaled({3.6f, 2.4f, 1}).Moved({4.8f * static_cast<float>(i), 11, -0.5f});
    return arch;
}

/// `side` is 1 for a bend to the right. It is low enough for a chase camera that swings wide to pass over it.
Shape BendBoard(float side) {
    // Set back by 0.3 so that it stays behind the board, with its top at height 1, just above the
    // board's lower edge.
    return Post(0.25f, 0.25f, 3, 3, kInk).Moved({0, -2, 0.3f}) +
           FrontAndBack(Sign({3.6f, 2.7f}, {0, 2.3f}, 0, Glow(0xffd23a))) +
           Chevron(Glow(kInk)).Scaled({2.3f, 2.4f, 1}).TurnedZ(-90 * side).Moved({0, 2.3f, -0.1f});
}

Shape Lamp(Paint pole) {
    return Post(0.4f, 0.25f, 14, 3, pole).Moved({0, -1, 0}) +
           Limb({0, 12.9f, 0}, {0, 14.4f, -5.5f}, 0.25f, 0.2f, 3, pole) +
           TaperedBox({1.3f, 2.8f}, {1.3f, 0}, 0.7f, Glow(0xfff2c0)).Moved({0, 14, -6.2f});
}

Shape Flag() {
    const Shape cloth =
        Shape().AddPolygon({{0, 11, 0}, {2.2f, 10.4f, 0.4f}, {2, 4.6f, 0.3f}, {0, 3.4f, 0}}, Glow(0xffffff));
    return Post(0.16f, 0.1f, 12, 3, 0xffffff).Moved({0, -1, 0}) + cloth.TwoSided();
}

Shape Billboard(std::uint32_t ground, std::uint32_t letters) {
    // The posts stand behind the board and overlap its lower metre, from 6 to 7. The white box
    // shows as a frame half a unit wide around the coloured sign.
    return Post(0.5f, 0.5f, 9, 4, kInk).Moved({5, -2, 0.6f}).BothSides() + Box({20, 8, 0.6f}, kWhite).Moved({0, 6, 0}) +
           Sign({19, 7}, {0, 10}, 0.4f, Glow(ground)) + Sign({19, 0.8f}, {0, 7.6f}, 0.5f, Glow(letters)) +
           Logo(Glow(letters)).Scaled(3.5f).Moved({0, 10.7f, -0.5f});
}

/// `luck`, from 0 to 1, decides the height and the colours.
Shape Spectator(float luck) {
    constexpr std::array kShirts = {0xff5a4eU, 0xffd23aU, 0x35c3f3U, 0xffffffU, 0x7be06bU, 0xff8fd0U, 0x8f6bffU};
    constexpr std::array kSkins = {0xffd9b3U, 0xd99a66U, 0x8f5a38U};
    // Must not be negative, because such a value has no defined conversion to an unsigned type. A
    // luck of 0.5 gives 48, which picks shirt 48 % 7 = 6 and skin 48 % 3 = 0. Lists of 7 and 3
    // share no factor, so shirts and skins don't go in step.
    const auto pick = static_cast<std::size_t>(luck * 97);
    const float shoulders = 1.3f + 0.6f * luck;
    const Shape body = Shape().AddPolygon({{0, -1, 0}, {-0.85f, shoulders, 0}, {0.85f, shoulders, 0}},
                                          Glow(kShirts[pick % kShirts.size()]));
    return body + Sign({0.8f, 0.85f}, {0, shoulders + 0.5f}, 0, Glow(kSkins[pick % kSkins.size()]));
}

Shape Grandstand() {
    constexpr int kRows = 4;
    constexpr int kSeats = 14;
    // The outline is drawn from the side and extruded to the stand's width of 36. The turn puts
    // the low edge at the front and the high one at the back.
    Shape stand = Prism({{-6, -2}, {-6, 2}, {6, 10}, {6, -2}}, 36, 0x5f58a8).TurnedY(-90).WithoutUnderside();
    for (int i = 0; i < kRows * kSeats; ++i) {
        // Whole-number division gives the row and the remainder the seat, so the crowd fills row
        // by row.
        const Vec2 seat(i % kSeats, i / kSeats);
        // A row is 1.8 higher and 2.7 further back than the one before, the same slope as the
        // stand's 8 over 12. The figures taper to a point one unit below their place, which sinks
        // into the steps.
        const Vec3 place(2.5f * seat.x - 16.2f, 2.7f + 1.8f * seat.y, 2.7f * seat.y - 5.4f);
        // Half turned to either side, or the cars that are coming would see the crowd edge-on.
        stand += Spectator(Noise(place, 1) * 0.5f + 0.5f).TurnedY(i % 2 == 0 ? 35.0f : -35.0f).Moved(place);
    }
    for (int strip = 0; strip < 6; ++strip) {
        // Six strips of 6 make the roof, from -18 to 18. They tilt before they are moved, which
        // raises the front edge by about 1.2 and lowers the back one by 1.
        stand += Patch({0, -7.5f}, {6, 6.5f}, strip % 2 == 0 ? Glow(0xf0483e) : Glow(kWhite))
                     .TwoSided()
                     .TurnedX(9)
                     .Moved({6.0f * static_cast<float>(strip) - 18, 15.5f, 0});
    }
    return stand + Post(0.4f, 0.4f, 15, 3, kWhite).Moved({17.5f, 0, 5.5f}).BothSides();
}

Shape RoadSigns() {
    Shape signs = Post(0.55f, 0.55f, 15, 4, kSteel).Moved({kSpan, -2, 0}).BothSides() +
                  Limb({-kSpan, 12.4f, 0}, {kSpan, 12.4f, 0}, 0.6f, 0.6f, 4, kSteel);
    for (const float x : {-7.5f, 7.5f}) {
        const Shape board = Plate({12, 5.6f}, Glow(kWhite)).TwoSided() +
                            Sign({11.4f, 5}, {0, 0}, 0.1f, Glow(0x12906a)) +
                            Sign({8, 0.8f}, {0, 1.4f}, 0.2f, Glow(kWhite)) +
                            Chevron(Glow(kWhite)).Scaled({2.6f, -2, 1}).Moved({0, -0.9f, -0.2f});
        // The bar has a radius of 0.6, so 0.7 hangs the boards clear in front of it. They span 1.5
        // to 13.5 on either side and don't meet in the middle.
        signs += board.Moved({x, 12.6f, -0.7f});
    }
    return signs;
}

Shape Overpass() {
    const Shape deck = Box({170, 2.2f, 13}, kConcrete).Moved({0, 11, 0}) +
                       FrontAndBack(Sign({170, 0.9f}, {0, 13.2f}, 6.6f, 0xff7a2f).TwoSided());
    Shape piers;
    for (const float x : {kSpan + 3, 50.0f, 80.0f})
        piers += TaperedBox({2.6f, 7}, {3.6f, 11}, 19, Paint(kConcrete).Shaded(0.88f)).Moved({x, -8, 0});
    return deck + piers.BothSides();
}

/// 14 m of tunnel, with room beside the road for bend boards. Set them a little closer than that, so that they stay
/// shut in a bend.
Shape Tunnel(std::uint32_t lining, Paint lights, Paint outside) {
    constexpr float kWall = kSpan + 3.6f;
    // Half a cross-section, from under the road's edge up the wall to the middle of the ceiling.
    // Both outlines need the same number of points, because they are joined pair by pair, and must
    // end at x = 0 to meet their mirror image.
    const Vec2 inner[] = {{17, -1}, {kWall, -0.6f}, {kWall, 6}, {kWall - 0.4f, 6.9f}, {15, 12}, {0, 13}};
    const Vec2 outer[] = {{17, -6}, {kWall + 5, -6}, {kWall + 4, 6}, {kWall + 3, 10}, {16, 16}, {0, 17}};
    // One paint for each stretch between two points, so one fewer than there are points. That
    // keeps `i + 1` in range below.
    const Paint paints[] = {Glow(lining).Shaded(0.7f), Glow(lining), lights, Glow(lining).Shaded(0.86f),
                            Glow(lining).Shaded(0.72f)};
    Shape half;
    for (std::size_t i = 0; i < std::size(paints); ++i) {
        half.AddPolygon({{inner[i], -7}, {inner[i], 7}, {inner[i + 1], 7}, {inner[i + 1], -7}}, paints[i]);
        // The corners run the other way along Z than on the lining, so this wall looks outwards
        // and the lining inwards.
        half.AddPolygon({{outer[i], 7}, {outer[i], -7}, {outer[i + 1], -7}, {outer[i + 1], 7}}, outside);
        // Closes the thickness between the two walls at the front end.
        half.AddPolygon({{inner[i], -7}, {inner[i + 1], -7}, {outer[i + 1], -7}, {outer[i], -7}}, outside);
    }
    return half.BothSides() + Patch({-4, -1.5f}, {4, 1.5f}, lights).TwoSided().Moved({0, 12.4f, 0});
}

/// Carries a raised road. It hangs from its origin.
Shape Pillar() {
    // The shaft is 70 high and its top is at -6, where the head begins. The head widens from 5 to
    // 11 and stops 2 below the origin, which leaves room for the road.
    return Post(3.4f, 3.4f, 70, 4, 0xffffff).Moved({0, -76, 0}) +
           TaperedBox({5, 4.8f}, {11, 4.8f}, 4, 0xffffff).Moved({0, -6, 0});
}

/// Closes the end of an open road.
Shape Buffer() {
    // The squares cover 36 by 4.5 of the wall, 0.1 in front of it. The last move pushes everything
    // behind the origin, so the road can end there.
    return (Block({36, 5, 1.5f}, kInk) + Chequers(24, 3, 1.5f, Glow(kWhite)).Moved({0, 2.5f, -0.85f})).Moved({0, 0, 1});
}

/// Paves the ground behind the start of an open road, and closes it off.
Shape Apron() {
    return Patch({-18, -24}, {18, 0}, 0xffffff) + Block({36, 2.4f, 1}, 0xffffff).Moved({0, 0, -24});
}

Shape Coin() {
    const Paint gold = Glow(0xffc21a);
    // Lathed lying flat, then stood up so that its faces look to the front and back. The darker
    // band at the rim sets off the edge.
    const Shape disc = Lathe({{0, -0.18f, Glow(0xffe678)},
                              {0.75f, -0.18f, gold},
                              {1.15f, -0.1f, Glow(0xe08a00)},
                              {1.15f, 0.1f, gold},
                              {0.75f, 0.18f, Glow(0xffe678)},
                              {0, 0.18f}},
                             8);
    return disc.TurnedX(90);
}

Shape Gem() {
    return Lathe({{0, -1.3f, Glow(0x1fb6ff)}, {1.2f, 0.3f, Glow(0x7df3ff)}, {0.7f, 1, Glow(0xe0ffff)}, {0, 1}}, 6)
        .Mottled(0.22f, 3);
}

}  // namespace

void WriteTrackside(const ModelFolder& folder) {
    folder.Write("scenery/gantry", Gantry());
    folder.Write("scenery/start_line", StartLine());
    folder.Write("scenery/boost_pad", Pad(0xff6a1a, 0xffee55));
    folder.Write("scenery/magnet_pad", Pad(0x7a2bff, 0x6dfaff));
    folder.Write("scenery/boost_arch", ArrowArch(0xffc62e));
    folder.Write("scenery/jump_arch", ArrowArch(0x4fe8ff));
    folder.Write("scenery/bend_left", BendBoard(-1));
    folder.Write("scenery/bend_right", BendBoard(1));
    folder.Write("scenery/lamp", Lamp(0x565a78));
    folder.Write("scenery/flag", Flag());
    folder.Write("scenery/billboard_pink", Billboard(0xf5386f, 0xffffff));
    folder.Write("scenery/billboard_blue", Billboard(0x2a2a8c, 0xffc62e));
    folder.Write("scenery/grandstand", Grandstand());
    folder.Write("scenery/road_signs", RoadSigns());
    folder.Write("scenery/overpass", Overpass());
    // The lining and the outside are plain colours that `Tunnel` shades or uses as they are; the
    // lights must come with their glow.
    folder.Write("scenery/tunnel", Tunnel(0xc9926b, Glow(0xfff0b8), 0xe3b88f));
    folder.Write("scenery/tunnel_neon", Tunnel(0x35298a, Glow(0x3df2ff), 0x39356e));
    folder.Write("scenery/pillar", Pillar());
    folder.Write("scenery/buffer", Buffer());
    folder.Write("scenery/apron", Apron());
    folder.Write("scenery/coin", Coin());
    folder.Write("scenery/gem", Gem());
}

}  // namespace Models
