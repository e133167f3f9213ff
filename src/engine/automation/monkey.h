#pragma once

#include <functional>

#include "engine/base/random.h"
#include "engine/scene/math.h"

namespace Engine {

/// Taps, drags, types and presses keys at random. The same seed on the same screens does the same.
class Monkey {
public:
    Monkey(uint64_t seed, std::function<void(int frames)> runFrames) : random(seed), runFrames(std::move(runFrames)) {}

    /// Ends with nothing held.
    void Play(int steps);

private:
    void Step();
    void Tap(Vec2 point);
    Vec2 AnyPoint();
    Vec2 AnyControl();

    Random random;
    std::function<void(int frames)> runFrames;
};

}  // namespace Engine
