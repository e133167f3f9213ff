#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace Engine {

/// Takes the jitter out of measured frame times. Left in, it makes a fixed-step game run no tick in one frame and two
/// in the next, which shows as stutter. No time is lost: what is held back is handed out once it has added up.
class FrameTimeSmoother {
public:
    float Smooth(float measuredSeconds, float intendedSeconds) {
        owedSeconds += measuredSeconds;
        const bool isOnTime = std::abs(owedSeconds - intendedSeconds) < kJitterSeconds;
        const float seconds = isOnTime ? intendedSeconds : std::max(owedSeconds, 0.0f);
        owedSeconds -= seconds;
        return seconds;
    }

private:
    static constexpr float kJitterSeconds = 0.004f;

    float owedSeconds = 0;
};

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
        const float measured = std::chrono::duration<float>(frameStart - previous).count();
        return framesPerSecond > 0 ? smoother.Smooth(measured, 1.0f / static_cast<float>(framesPerSecond)) : measured;
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart = Clock::now();
    Clock::time_point due = frameStart;
    FrameTimeSmoother smoother;
};

}  // namespace Engine
