#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

/// One road piece's share of the wall on the left. The pivot is a metre above the road, and it is longer than the 2 m
/// of a piece so that it stays closed on the outside of a bend.
Shape LeftWall(Paint body, Paint stripe) {
    const auto profile = [](float x) {
        return Ring{{x, -1.4f, -0.3f}, {x, -0.25f, -0.1f}, {x, 0.2f, 0.15f}, {x, -2, 0.7f}};
    };
    const Ring start = profile(-0.45f), end = profile(2.45f);
    Shape wall;
    for (std::size_t i = 0; i + 1 < start.size(); ++i)
        wall.AddPolygon({start[i], start[i + 1], end[i + 1], end[i]}, i == 1 ? stripe : body);
    return wall;
}

}  // namespace

void WriteWalls(const ModelFolder& folder) {
    const struct {
        const char* Name;
        Paint Body;
        Paint Stripe;
    } walls[] = {
        {"red", 0xf4efe6, 0xe8403a},        {"blue", 0xf4f4f4, 0x2b7de9},          {"orange", 0xfff1dc, 0xff7a2f},
        {"pink", 0xffffff, 0xff5d9e},       {"hedge", 0x3f9140, 0x6cc24a},         {"timber", 0x7a4f30, 0xd9a857},
        {"cyan", 0x262a52, Glow(0x3df2ff)}, {"magenta", 0x2a2148, Glow(0xff4fd0)}, {"hazard", 0x3b3f52, Glow(0xffc53d)},
    };
    for (const auto& [name, body, stripe] : walls) {
        const std::string prefix = std::string("scenery/wall_") + name;
        folder.Write(prefix + "_left", LeftWall(body, stripe));
        folder.Write(prefix + "_right", LeftWall(body, stripe).Scaled({1, 1, -1}));
    }
}

}  // namespace Models
