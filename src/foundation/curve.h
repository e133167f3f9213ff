#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "foundation/vector3.h"

namespace Brimvale::Math::Easing {

/// An immutable function of one float, normally read over [0, 1]. Copies share the function, so they are cheap.
template <typename Result>
class BasicCurve {
public:
    /// An empty curve, which must not be evaluated.
    BasicCurve() = default;

    template <typename Function>
    requires(!std::is_same_v<Function, BasicCurve> && std::is_invocable_r_v<Result, const Function&, float>)
        BasicCurve(Function callable)
        : function(std::make_shared<const std::function<Result(float)>>(std::move(callable))) {}

    Result operator()(float t) const { return (*function)(t); }
    explicit operator bool() const { return function != nullptr; }

private:
    std::shared_ptr<const std::function<Result(float)>> function;
};

using Curve = BasicCurve<float>;
using Curve3D = BasicCurve<Vector3>;

}  // namespace Brimvale::Math::Easing
