/*
 * Finds a racing line by moving one point per segment sideways between the path edges so that
 * curvature changes evenly along the road. Calculate works from coarse to fine: Smooth adjusts
 * points one step apart, Interpolate carries their curvature to the points between, and the step
 * is halved. The lanes in tLane are what is refined and t holds the matching positions, so a lane
 * change must be followed by UpdateT. Constriction comes last, on the finished pieces.
 */
#include "track/racing_line/path_generator_k1999.h"

namespace Brimvale {
namespace {

using Math::Vector2;
namespace Util = Math::Util;

constexpr float kSecurityR = 10.0f;   ///< The margin grows with the sag of a chord on a circle of this radius.
constexpr float kSideDistInt = 0.2f;  ///< Metres kept from the inner edge.
constexpr float kMaxSideMargin = 0.5f;
constexpr int kIterations = 100;  ///< Smoothing passes per unit of the step's square root.
constexpr int kCoarsestStep = 32;
constexpr int kMinPointsPerLevel = 4;
constexpr float kLaneProbe = 0.01f;
constexpr float kMinInitialLane = 0.2f;
constexpr float kMaxInitialLane = 0.8f;
constexpr float kSpeedDivisor = 20.0f;
constexpr int kConstrictionReach = 30;  ///< Segments on each side over which constriction fades.

/// The part of v that is perpendicular to `direction`.
Vector2 Reject(Vector2 v, Vector2 direction) {
    return v - direction * Vector2::Dot(v, direction) / direction.sqrMagnitude();
}

// Narrows the allowed lanes by half the mean constriction of the 61 segments around this one,
// repeating the end segments past the road's ends. A mean of 0.4 allows lanes from 0.2 to 0.8, and
// a mean of 1 only the middle.
void ConstrictPath(std::span<PathPiece> pathPieces, std::span<const PathGeneratorK1999::Segment> segments,
                   int atIndex) {
    const int last = static_cast<int>(segments.size()) - 1;
    float sum = 0.0f;
    for (int i = atIndex - kConstrictionReach; i <= atIndex + kConstrictionReach; ++i) {
        sum += segments[Util::Clamp(i, 0, last)].constrict;
    }
    const float margin = sum / (2 * kConstrictionReach + 1) * 0.5f;
    pathPieces[atIndex].x = Util::Clamp(pathPieces[atIndex].x, margin, 1.0f - margin);
}

}  // namespace

// The inverse radius of the circle through three points, which is four times the triangle's area
// over the product of its sides. The sign tells on which side of the chord v lies. Coinciding
// points give no finite result.
float PathGeneratorK1999::GetRInverse(Vector2 prev, Vector2 v, Vector2 next) {
    const Vector2 a = next - v;
    const Vector2 b = prev - v;
    const Vector2 c = next - prev;
    return 2.0f * Vector2::Cross(a, b) / Util::Sqrt(a.sqrMagnitude() * b.sqrMagnitude() * c.sqrMagnitude());
}

// Speed grows with the square root of the radius: with the divisor used here, 100 m gives 10 / 20
// = 0.5, and 400 m or more gives 1.
float PathGeneratorK1999::CalculateMaxSpeed(float curvature, float multiplier) {
    if (Util::IsAlmostZero(curvature)) return 1.0f;
    return Util::Min(1.0f, Util::Sqrt(1.0f / Util::Abs(curvature)) / multiplier);
}

std::vector<PathPiece> PathGeneratorK1999::Calculate(std::span<const Segment> segments, Vector2 endOffset) {
    divs = static_cast<int>(segments.size());
    lapOffset = endOffset;
    t.resize(segments.size());
    tLeft.resize(segments.size());
    tRight.resize(segments.size());
    tLane.assign(segments.size(), 0.5f);
    for (int i = 0; i < divs; ++i) {
        tLeft[i] = segments[i].pathLeft;
        tRight[i] = segments[i].pathRight;
        UpdateT(i);
    }

    // With 128 segments the steps run 32, 16, 8, 4, 2, 1, with 501 passes at the first and 101 at
    // the last. Under four segments there is no step, and the lanes stay in the middle.
    for (int step = Util::Min(kCoarsestStep, divs / kMinPointsPerLevel); step > 0; step /= 2) {
        const int passes = Util::TruncateToInt(Util::Sqrt(static_cast<float>(step))) * kIterations + 1;
        for (int pass = 0; pass < passes; ++pass) Smooth(step);
        Interpolate(step);
    }

    std::vector<PathPiece> pieces;
    pieces.reserve(segments.size());
    for (int i = 0; i < divs; ++i) pieces.push_back(MakePiece(segments[i], i));
    for (int i = 0; i < divs; ++i) ConstrictPath(pieces, segments, i);
    return pieces;
}

PathPiece PathGeneratorK1999::MakePiece(const Segment& segment, int i) const {
    // The two end points have a neighbour on one side only, so they count as straight.
    const float curvature = i > 0 && i < divs - 1 ? GetRInverse(t[i - 1], t[i], t[i + 1]) : 0.0f;
    return {.roadLeft = segment.roadLeft,
            .roadRight = segment.roadRight,
            .pathLeft = segment.pathLeft,
            .pathRight = segment.pathRight,
            .roadPieceIndex = segment.roadPieceIndex,
            .distance = segment.distance,
            .length = segment.length,
            .x = tLane[i],
            .curvature = curvature,
            .speed = CalculateMaxSpeed(curvature, kSpeedDivisor)};
}

void PathGeneratorK1999::UpdateT(int i) {
    t[i] = Vector2::Lerp(tLeft[i], tRight[i], tLane[i]);
}

// Index -1 is the last point moved back by the lap offset, and index divs the first point moved on
// by it.
Vector2 PathGeneratorK1999::WrapPositions(int index) const {
    Vector2 shift;
    for (; index < 0; index += divs) shift -= lapOffset;
    for (; index >= divs; index -= divs) shift += lapOffset;
    return t[index] + shift;
}

// Puts the point where the chord crosses the segment: with the left edge 5 m to one side and the
// right edge 15 m to the other, the lane is 5 / 20 = 0.25.
void PathGeneratorK1999::IntersectT(Vector2 prev, int i, Vector2 next) {
    const Vector2 chord = next - prev;
    const Vector2 toLeftEdge = Reject(tLeft[i] - prev, chord);
    const Vector2 across = Reject(tRight[i] - tLeft[i], chord);
    tLane[i] = Util::Clamp(Vector2::Dot(-toLeftEdge, across) / across.sqrMagnitude(), kMinInitialLane, kMaxInitialLane);
    UpdateT(i);
}

void PathGeneratorK1999::AdjustRadius(Vector2 prev, int i, Vector2 next, float targetRInverse, float security) {
    const float laneBefore = tLane[i];
    // On the chord the curvature is zero, so one probe beside it gives the slope for a Newton step.
    IntersectT(prev, i, next);
    const Vector2 across = tRight[i] - tLeft[i];
    const float probed = GetRInverse(prev, t[i] + across * kLaneProbe, next);
    if (probed > Util::kEpsilon) {
        // If 0.01 of lane gives a curvature of 0.0005, a target of 0.002 needs 0.04.
        tLane[i] += kLaneProbe / probed * targetRInverse;
        // Only this one side is limited here. Constriction brings every lane back onto the road at the end.
        const float innerMargin = Util::Min((security + kSideDistInt) / across.magnitude(), kMaxSideMargin);
        if (targetRInverse >= 0.0f && tLane[i] < innerMargin) tLane[i] = innerMargin;
    }
    // An open road that ends facing its start doubles back on itself at the seam, where points can coincide.
    if (!std::isfinite(tLane[i])) tLane[i] = laneBefore;
    UpdateT(i);
}

void PathGeneratorK1999::Smooth(int step) {
    // Starts from the last point this pass visits, a lap back. For 100 points and a step of 12
    // that is 84 - 100 = -16.
    int prev = (divs - step) / step * step - divs;
    int prevPrev = prev - step;
    for (int i = 0; i <= divs - step; i += step) {
        const Vector2 before = WrapPositions(prev);
        const Vector2 after = WrapPositions(i + step);
        const float curvatureBefore = GetRInverse(WrapPositions(prevPrev), before, t[i]);
        const float curvatureAfter = GetRInverse(t[i], after, WrapPositions(i + 2 * step));
        const float lPrev = (t[i] - before).magnitude();
        const float lNext = (t[i] - after).magnitude();
        // The nearer neighbour counts more: at 10 m from the one before and 30 m from the one
        // after, their shares are 0.75 and 0.25.
        const float target = (curvatureBefore * lNext + curvatureAfter * lPrev) / (lPrev + lNext);
        AdjustRadius(before, i, after, target, lPrev * lNext / (8.0f * kSecurityR));
        prevPrev = prev;
        prev = i;
    }
}

void PathGeneratorK1999::Interpolate(int step) {
    if (step < 2) return;
    for (int min = 0; min + step <= divs - step; min += step) StepInterpolate(min, min + step, step);
}

// Aims at a curvature blended along the stretch: between ends of 0 and 0.004, a point halfway aims
// at 0.002. The end curvatures need the points one step beyond, which may wrap into another lap.
void PathGeneratorK1999::StepInterpolate(int min, int max, int step) {
    const float curvatureAtMin = GetRInverse(WrapPositions(min - step), t[min], t[max]);
    const float curvatureAtMax = GetRInverse(t[min], t[max], WrapPositions(max + step));
    for (int k = max; k > min; --k) {
        const float fraction = static_cast<float>(k - min) / static_cast<float>(max - min);
        AdjustRadius(t[min], k, t[max], Util::Lerp(curvatureAtMin, curvatureAtMax, fraction), 0.0f);
    }
}

}  // namespace Brimvale
