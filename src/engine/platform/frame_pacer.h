#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Engine {

/// Holds the frame rate down by sleeping.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the previous one began.
    /// A rate of 0 or less means no limit.
    float WaitForNextFrame(int framesPerSecond) {
        if (framesPerSecond > 0) {
            // Deadlines follow each other, so oversleeping does not add up. A late frame is not made up for.
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
            std::this_thread::sleep_until(due);
        }
        const Clock::time_point previous = std::exchange(frameStart, Clock::now());
        return std::chrono::duration<float>(frameStart - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart = Clock::now();
    Clock::time_point due = frameStart;
};

}  // namespace Engine
