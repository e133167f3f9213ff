/*
 * Keeps one shared instance of each named curve, built on the first call and reused afterwards.
 * Function-local statics let curves be built from one another whatever the order of the calls. The
 * power curves go through CurveGen, which itself starts from Linear or NegativeLinear here.
 */
#include "foundation/easing.h"

namespace Brimvale::Math::Easing::CurveLib {

const Curve& Linear() {
    static const Curve curve = [](float t) { return t; };
    return curve;
}

// This is 1 - t, not -t.
const Curve& NegativeLinear() {
    static const Curve curve = CurveMod::VFlip(Linear());
    return curve;
}

const Curve& SmoothStart2() {
    static const Curve curve = CurveGen::SmoothStartN(2);
    return curve;
}

const Curve& SmoothStart3() {
    static const Curve curve = CurveGen::SmoothStartN(3);
    return curve;
}

const Curve& SmoothStart4() {
    static const Curve curve = CurveGen::SmoothStartN(4);
    return curve;
}

const Curve& SmoothStop2() {
    static const Curve curve = CurveGen::SmoothStopN(2);
    return curve;
}

const Curve& SmoothStop3() {
    static const Curve curve = CurveGen::SmoothStopN(3);
    return curve;
}

const Curve& SmoothStop4() {
    static const Curve curve = CurveGen::SmoothStopN(4);
    return curve;
}

const Curve& SmoothStep2() {
    static const Curve curve = CurveGen::SmoothStepN(2);
    return curve;
}

const Curve& SmoothStep3() {
    static const Curve curve = CurveGen::SmoothStepN(3);
    return curve;
}

const Curve& SmoothStep4() {
    static const Curve curve = CurveGen::SmoothStepN(4);
    return curve;
}

const Curve& NormSin() {
    // The sine takes degrees, and its value v becomes 0.5 * v + 0.5: the curve starts at 0.5,
    // peaks at t = 0.25 and reaches 0 at t = 0.75.
    static const Curve curve = CurveMod::Normalize(Util::Sin, 0.0f, 360.0f, -1.0f, 1.0f);
    return curve;
}

const Curve& NormCos() {
    static const Curve curve = CurveMod::Normalize(Util::Cos, 0.0f, 360.0f, -1.0f, 1.0f);
    return curve;
}

const Curve& BellCurve4() {
    // At t = 0.5 this is 0.25 * 0.75 = 0.1875.
    static const Curve curve = [](float t) { return SmoothStart2()(t) * SmoothStop2()(t); };
    return curve;
}

}  // namespace Brimvale::Math::Easing::CurveLib
